/*
 * Decides from counters in user defaults whether to ask for a rating, and keeps the answer there
 * as well. applicationLaunched() records the use first, since shouldPromptForRating() reads the
 * stored values back. promptForRating() shows the alert, and the click handler turns the chosen
 * button into a stored key. Declining and postponing are stored at once, a rating only when the
 * opener reports success.
 */
#include "platform/services/RatingPrompt.h"

#include <cctype>
#include <chrono>
#include <limits>

#include "platform/base/Log.h"
#include "platform/base/RunLoop.h"
#include "platform/base/Settings.h"
#include "platform/base/UserDefaults.h"
#include "platform/services/ProcessRunner.h"

namespace vl {

namespace {
constexpr double kSecondsPerDay = 86400;
const char* const kFirstUseKey = "ratingPromptFirstUse";
const char* const kUsesKey = "ratingPromptUses";
const char* const kRatedKey = "ratingPromptRated";
const char* const kDeclinedKey = "ratingPromptDeclined";
const char* const kRemindKey = "ratingPromptRemindFrom";

// "scheme:rest", the scheme a letter followed by letters, digits, '+', '-' or '.'; so the address can never
// be taken for an option of the program that opens it.
bool isURL(const std::string& url) {
    size_t colon = url.find(':');
    // Both sides of the first colon must hold something: "a:b" passes, ":b" and "a:" do not.
    if (colon == std::string::npos || colon == 0 || colon + 1 == url.size()) return false;
    if (!std::isalpha(static_cast<unsigned char>(url[0]))) return false;
    for (size_t i = 1; i < colon; ++i) {
        unsigned char c = static_cast<unsigned char>(url[i]);
        if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') return false;
    }
    // Spaces and control characters are refused anywhere in the address; bytes from 0x80 up pass.
    for (unsigned char c : url)
        if (c <= ' ' || c == 0x7f) return false;
    return true;
}
}  // namespace

RatingPrompt& RatingPrompt::shared() {
    // The object is not deleted, so the posted call can use its plain pointer. Posting instead of
    // calling lets the code that first asks for the prompt set thresholds and address before they
    // are read.
    static RatingPrompt* prompt = [] {
        auto* p = new RatingPrompt(UserDefaults::standard());
        RunLoop::main().post([p] { p->applicationLaunched(); });
        return p;
    }();
    return *prompt;
}

RatingPrompt::RatingPrompt(UserDefaults& defaults, std::function<double()> clock)
    : defaults_(defaults), clock_(std::move(clock)) {}

RatingPrompt::~RatingPrompt() {
    // The alert is shared and may outlive this object, so it must not keep a pointer to it.
    if (alert_) alert_->setDelegate(nullptr);
}

double RatingPrompt::now() const {
    if (clock_) return clock_();
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

std::string RatingPrompt::ratingsURL() const {
    return ratingsURL_.empty() ? Settings::string("storeURL") : ratingsURL_;
}

void RatingPrompt::applicationLaunched() {
    if (!defaults_.contains(kFirstUseKey)) defaults_.setDouble(kFirstUseKey, now());
    const long long uses = usesCount();
    // Adding one to the largest value would be signed overflow, which is undefined.
    defaults_.setInteger(kUsesKey, uses < std::numeric_limits<long long>::max() ? uses + 1 : uses);
    defaults_.synchronize();
    if (shouldPromptForRating()) promptForRating();
}

long long RatingPrompt::usesCount() const { return defaults_.integerForKey(kUsesKey, 0); }

double RatingPrompt::daysSinceFirstUse() const {
    auto first = defaults_.number(kFirstUseKey);
    // Without a stored first use the result is 0; the clock alone would give the days since the
    // epoch.
    return first ? (now() - *first) / kSecondsPerDay : 0;
}

bool RatingPrompt::shouldPromptForRating() const {
    // Debug mode comes before the stored answers, so it asks even after a rating or a refusal.
    if (debug_) return true;
    if (defaults_.boolForKey(kRatedKey) || defaults_.boolForKey(kDeclinedKey)) return false;
    // Once a reminder is stored it alone decides, and the thresholds no longer count. With one
    // stored at second 1000, the prompt is due from second 87400.
    if (auto remind = defaults_.number(kRemindKey)) return now() - *remind >= kRemindDays * kSecondsPerDay;
    // Both thresholds must be met. With the defaults of 10, the tenth use on day 12 asks, the
    // twentieth on day 9 does not.
    return usesCount() >= usesUntilPrompt_ && daysSinceFirstUse() >= daysUntilPrompt_;
}

void RatingPrompt::promptForRating() {
    if (alert_ && alert_->isVisible()) return;
    alert_ = AlertView::create("Rate Vistelune", "Enjoying Vistelune? Please rate it!", this, "",
                               {kRateButton, kRemindButton, kDeclineButton});
    alert_->show();
}

bool RatingPrompt::openRatingsPageInAppStore(std::function<void(bool opened)> opened) {
    const std::string url = ratingsURL();
    if (!isURL(url)) {
        logLine("Rating prompt: no valid store address to open");
        return false;
    }
    ProcessRunner::start({"xdg-open", url}, [opened](const ProcessRunner::Result& r) {
        if (!r.started) logLine("Rating prompt: xdg-open is not available to open the store page");
        else if (!r.succeeded()) logLine("Rating prompt: xdg-open could not open the store page");
        if (opened) opened(r.succeeded());
    });
    // True only says that the attempt was handed on; whether the page opened is told to `opened`.
    return true;
}

void RatingPrompt::alertViewClickedButtonAtIndex(AlertView*, int index) {
    // Buttons are matched by title, so their order in the alert can change freely. Without an
    // alert the title is empty and matches none of them.
    const std::string title = alert_ ? alert_->buttonTitleAtIndex(index) : std::string();
    if (title == kRateButton) {
        // Rated only once the page has opened: otherwise the prompt stays due and asks at a later launch.
        std::weak_ptr<char> alive = alive_;
        // xdg-open may end after this object is gone. The weak pointer has then expired, and the
        // check comes before any member is touched.
        openRatingsPageInAppStore([this, alive](bool opened) {
            if (!opened || !alive.lock()) return;
            defaults_.setBool(kRatedKey, true);
            defaults_.remove(kRemindKey);
            defaults_.synchronize();
        });
    } else if (title == kRemindButton) {
        // Choosing this again overwrites the earlier time, so the waiting day starts anew.
        defaults_.setDouble(kRemindKey, now());
    } else if (title == kDeclineButton) {
        defaults_.setBool(kDeclinedKey, true);
        defaults_.remove(kRemindKey);
    }
    defaults_.synchronize();
}

// Released on dismissal and not on the click, because the click handler still reads the button
// title from it.
void RatingPrompt::alertViewDidDismissWithButtonIndex(AlertView*, int) { alert_.reset(); }

}  // namespace vl
