#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/ui/AlertView.h"

namespace vl {

class UserDefaults;

// Asks the person, now and then, to rate the product. It counts the application's uses and the days since the
// first one in user defaults; once both reach their thresholds (or always, in debug mode) it shows an alert
// offering "Rate It Now" (opens the store address with xdg-open; once it has opened, the asking ends),
// "Remind Me Later" (asks again a day later) and "No, Thanks" (never asks again). Main thread only.
class RatingPrompt : private AlertViewDelegate {
public:
    static constexpr const char* kRateButton = "Rate It Now";
    static constexpr const char* kRemindButton = "Remind Me Later";
    static constexpr const char* kDeclineButton = "No, Thanks";
    static constexpr double kRemindDays = 1;

    // The process's prompt, on the standard user defaults. Made on first use, it counts the run as a use as
    // soon as the main run loop runs (after the launch), and asks then when it is due.
    static RatingPrompt& shared();

    // `clock` gives seconds since the epoch (the wall clock by default).
    explicit RatingPrompt(UserDefaults& defaults, std::function<double()> clock = {});
    ~RatingPrompt() override;
    RatingPrompt(const RatingPrompt&) = delete;
    RatingPrompt& operator=(const RatingPrompt&) = delete;

    // Settings, given in code at every start.
    const std::string& appStoreID() const { return appStoreID_; }
    void setAppStoreID(std::string id) { appStoreID_ = std::move(id); }
    bool debug() const { return debug_; }
    void setDebug(bool on) { debug_ = on; }
    double daysUntilPrompt() const { return daysUntilPrompt_; }
    void setDaysUntilPrompt(double days) { daysUntilPrompt_ = days; }
    int usesUntilPrompt() const { return usesUntilPrompt_; }
    void setUsesUntilPrompt(int uses) { usesUntilPrompt_ = uses; }
    // The address "Rate It Now" opens: the one set here, else the "storeURL" setting.
    std::string ratingsURL() const;
    void setRatingsURL(std::string url) { ratingsURL_ = std::move(url); }

    // Counts one use (the first one also starts the days; the count stops at its largest value), then asks when due.
    void applicationLaunched();
    long long usesCount() const;
    // Whole and partial days since the first use (0 before any).
    double daysSinceFirstUse() const;
    bool shouldPromptForRating() const;
    // Shows the alert (once at a time).
    void promptForRating();
    AlertView* alert() const { return alert_.get(); }
    // Opens ratingsURL() with xdg-open without waiting for it; `opened` learns from the main run loop whether it
    // did (a failure is logged). False at once, with a log line, when there is no valid address.
    bool openRatingsPageInAppStore(std::function<void(bool opened)> opened = {});

private:
    void alertViewClickedButtonAtIndex(AlertView* alert, int index) override;
    void alertViewDidDismissWithButtonIndex(AlertView* alert, int index) override;
    double now() const;

    UserDefaults& defaults_;
    std::function<double()> clock_;
    std::string appStoreID_;
    bool debug_ = false;
    double daysUntilPrompt_ = 10;
    int usesUntilPrompt_ = 10;
    std::string ratingsURL_;
    std::shared_ptr<AlertView> alert_;
    std::shared_ptr<char> alive_ = std::make_shared<char>();  // an opener that ends after this has gone skips it
};

}  // namespace vl
