// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/pictures/ParallelPictureLoader.h"

#include <QThread>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>

namespace heartpost {

// Queues one task a name on its own pool and keeps each task's future in started_, from which find
// hands out copies. The tasks of one start share a flag, which drop raises to cancel them. The map
// has no lock, so callers must not use it from several threads at once.
ParallelPictureLoader::ParallelPictureLoader()
    : dropped_(std::make_shared<std::atomic<bool>>(false))
{
    pool_.setMaxThreadCount(coreCount());
}

int ParallelPictureLoader::coreCount()
{
    return std::max(1, QThread::idealThreadCount());
}

void ParallelPictureLoader::setThreadCount(int threads)
{
    pool_.setMaxThreadCount(std::max(1, threads));
}

ParallelPictureLoader::~ParallelPictureLoader()
{
    // Raised before the wait, so queued tasks return at once instead of decoding.
    drop();
    waitForWorkers();
}

void ParallelPictureLoader::start(const std::vector<QString>& names, const Decode& decode)
{
    drop();
    // A new flag, because tasks of the earlier start still hold the old one and must go on seeing
    // it raised.
    dropped_ = std::make_shared<std::atomic<bool>>(false);
    // The pool takes its work first come first served, so the first picture, the one the game
    // waits for first, is decoded first.
    for (const QString& name : names) {
        if (name.isEmpty() || started_.count(name))
            continue;
        // The task holds its own copies, so it outlives the caller's arguments and the map entry.
        started_.emplace(name, QtConcurrent::run(&pool_, [decode, dropped = dropped_, name] {
                             if (dropped->load())
                                 return QImage();
                             return decode(name);
                         }));
    }
}

std::optional<QFuture<QImage>> ParallelPictureLoader::find(const QString& name) const
{
    const auto found = started_.find(name);
    if (found == started_.end())
        return std::nullopt;
    return found->second;
}

void ParallelPictureLoader::drop()
{
    dropped_->store(true);
    started_.clear();
}

void ParallelPictureLoader::waitForWorkers()
{
    pool_.waitForDone();
}

} // namespace heartpost
