// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFuture>
#include <QImage>
#include <QString>
#include <QThreadPool>

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace heartpost {

// Decodes the picture files of a treasure list ahead, on a pool of worker threads, one a
// processor core, while the game's thread takes the pictures one by one in the list's order.
// Only the decoding runs on the workers; everything else belongs to the thread that made it.
class ParallelPictureLoader {
public:
    // Reads one picture file into an image, or a null image when it cannot be read. Runs on a
    // worker thread, so it touches no pixmap and no widget.
    using Decode = std::function<QImage(const QString& name)>;

    ParallelPictureLoader();
    // Drops what is left and waits for the decodes under way.
    ~ParallelPictureLoader();
    ParallelPictureLoader(const ParallelPictureLoader&) = delete;
    ParallelPictureLoader& operator=(const ParallelPictureLoader&) = delete;

    // Starts decoding `names` with `decode` in their order, after dropping what an earlier
    // start left. An empty name (the empty picture) is not a file and is left out; a name
    // given twice is decoded once.
    void start(const std::vector<QString>& names, const Decode& decode);

    // The decoding of `name` when it was started and not dropped since; the caller waits on it.
    std::optional<QFuture<QImage>> find(const QString& name) const;

    // Forgets every decoding started: those not yet begun are never begun, those under way run
    // to their end and their images are thrown away.
    void drop();

    // At most this many decodes run at once; one a core unless set. Raised, it starts more of
    // those waiting at once.
    int threadCount() const { return pool_.maxThreadCount(); }
    void setThreadCount(int threads);
    static int coreCount();

    // Waits until no decode is under way.
    void waitForWorkers();

private:
    QThreadPool pool_;
    // Shared with the queued decodes of one start, which read it before they begin.
    std::shared_ptr<std::atomic<bool>> dropped_;
    std::map<QString, QFuture<QImage>> started_;
};

} // namespace heartpost
