/*
 * Decodes thumbnails on worker threads that share a locked queue with the loader; the cache and
 * the failed and requested sets have no lock and belong to the main thread. request() pushes a
 * path and starts a worker while there is room. Each worker pops paths until none is left, and
 * posts every result to the main run loop, where finished() files it and calls `done`. Workers
 * share ownership of the queue, so it can outlive the loader.
 */
#include "platform/services/PhotoPickerThumbnailLoader.h"

#include <algorithm>
#include <thread>

#include "platform/base/RunLoop.h"
#include "platform/base/WorkerThread.h"
#include "platform/graphics/ThumbnailDecoder.h"

namespace vl {

int PhotoPickerThumbnailLoader::workerCount() {
    // One core stays for the main thread; decoding is per photo, so more workers than photos in view gain nothing.
    int cores = static_cast<int>(std::thread::hardware_concurrency());
    // hardware_concurrency() may return 0 when the count is unknown; that gives -1 and is raised
    // to 2. Eight cores give 7 workers.
    return std::clamp(cores - 1, 2, 24);
}

PhotoPickerThumbnailLoader::PhotoPickerThumbnailLoader(int side, Done done)
    : queue_(std::make_shared<Queue>()), receiver_(std::make_shared<Receiver>()) {
    queue_->side = side;
    receiver_->done = std::move(done);
    receiver_->loader = this;
}

PhotoPickerThumbnailLoader::~PhotoPickerThumbnailLoader() {
    std::lock_guard lock(queue_->mutex);
    // A worker in the middle of a decode sees this when it next takes the lock, and ends.
    queue_->closed = true;
    queue_->pending.clear();
    receiver_->loader = nullptr;
}

ImagePtr PhotoPickerThumbnailLoader::thumbnail(const std::string& path) const {
    auto it = cache_.find(path);
    return it == cache_.end() ? nullptr : it->second;
}

void PhotoPickerThumbnailLoader::request(const std::string& path) {
    // The insert is test and mark in one: it fails for a path already queued or being decoded.
    if (cache_.count(path) || failed_.count(path) || !requested_.insert(path).second) return;
    bool startWorker = false;
    {
        std::lock_guard lock(queue_->mutex);
        queue_->pending.push_back(path);
        // A worker lowers `running` under the same lock in which it finds the queue empty, so a
        // path pushed here is either seen by a worker still counted or makes room for a new one.
        if (queue_->running < workerCount()) {
            ++queue_->running;
            startWorker = true;
        }
    }
    if (startWorker && !WorkerThread::start([q = queue_, r = std::weak_ptr<Receiver>(receiver_)] { work(q, r); })) {
        std::lock_guard lock(queue_->mutex);
        --queue_->running;
    }
}

void PhotoPickerThumbnailLoader::keepOnly(const std::set<std::string>& wanted) {
    std::lock_guard lock(queue_->mutex);
    auto& pending = queue_->pending;
    auto dropped = std::remove_if(pending.begin(), pending.end(), [&](const std::string& p) {
        if (wanted.count(p)) return false;
        // Forgetting the path here lets a later request() queue it again when its row scrolls
        // back.
        requested_.erase(p);
        return true;
    });
    pending.erase(dropped, pending.end());
}

void PhotoPickerThumbnailLoader::work(std::shared_ptr<Queue> queue, std::weak_ptr<Receiver> receiver) {
    for (;;) {
        std::string path;
        int side;
        {
            std::lock_guard lock(queue->mutex);
            if (queue->closed || queue->pending.empty()) {
                --queue->running;
                return;
            }
            path = std::move(queue->pending.back());
            queue->pending.pop_back();
            side = queue->side;
        }
        // Decoding happens outside the lock, so neither request() nor the other workers wait for
        // it.
        ImagePtr thumbnail = ThumbnailDecoder::decodeFile(path, side);
        RunLoop::main().post([receiver, path, thumbnail] {
            auto r = receiver.lock();
            if (r && r->loader) r->loader->finished(path, thumbnail);
        });
    }
}

void PhotoPickerThumbnailLoader::finished(const std::string& path, ImagePtr thumbnail) {
    requested_.erase(path);
    if (thumbnail)
        cache_[path] = thumbnail;
    else
        failed_.insert(path);
    // Called last, so that `done` already finds the result through thumbnail() or hasFailed().
    if (receiver_->done) receiver_->done(path, thumbnail);
}

}  // namespace vl
