#pragma once

#include <memory>
#include <vector>

#include "platform/services/ShareService.h"

namespace vl {

// The services this machine offers, in the sharing service's own order (the full list keeps it).
std::vector<std::unique_ptr<ShareService>> makeShareServices();

// Saves a JPEG into the photo album folder under a fresh name; never overwrites a file.
class PhotoAlbumService : public ShareService {
public:
    std::string identifier() const override { return "photoalbum"; }
    std::string title() const override { return "Save to Photo Album"; }
    bool canShare(ShareItemKind kind) const override { return kind == ShareItemKind::Image; }
    void share(const ShareItem& item, const ShareConfiguration& configuration, ShareCompletion done) override;
};

// Hands the picture to the desktop's mail client (xdg-email) as an attachment of its own, kept for a day.
class MailService : public ShareService {
public:
    std::string identifier() const override { return "mail"; }
    std::string title() const override { return "Mail"; }
    bool canShare(ShareItemKind) const override { return true; }
    void share(const ShareItem& item, const ShareConfiguration& configuration, ShareCompletion done) override;
};

// Puts the picture on the clipboard with the first clipboard tool found (wl-copy, xclip).
class CopyService : public ShareService {
public:
    std::string identifier() const override { return "copy"; }
    std::string title() const override { return "Copy"; }
    bool canShare(ShareItemKind) const override { return true; }
    void share(const ShareItem& item, const ShareConfiguration& configuration, ShareCompletion done) override;
};

// Prints the picture with CUPS' lp.
class PrintService : public ShareService {
public:
    std::string identifier() const override { return "print"; }
    std::string title() const override { return "Print"; }
    bool canShare(ShareItemKind kind) const override { return kind == ShareItemKind::Image; }
    void share(const ShareItem& item, const ShareConfiguration& configuration, ShareCompletion done) override;
};

// A social network this machine cannot reach: the share waits in the service's offline queue on disk.
class QueuedNetworkService : public ShareService {
public:
    QueuedNetworkService(std::string identifier, std::string title) : id_(std::move(identifier)), title_(std::move(title)) {}
    std::string identifier() const override { return id_; }
    std::string title() const override { return title_; }
    bool canShare(ShareItemKind) const override { return true; }
    void share(const ShareItem& item, const ShareConfiguration& configuration, ShareCompletion done) override;
    // The folder that holds this service's queued shares, one numbered folder each.
    std::string queueDirectory() const;

private:
    ShareOutcome queue(const ShareItem& item, const ShareConfiguration& configuration);

    std::string id_;
    std::string title_;
};

}  // namespace vl
