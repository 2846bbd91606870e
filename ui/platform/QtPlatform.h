// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/Platform.h"
#include "ui/pictures/ParallelPictureLoader.h"
#include "ui/pictures/QtPicture.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace heartpost {

// The platform the game runs on under Qt.
//
// `timeScale` speeds the game's time up: at 20 the clock runs twenty times faster than the
// wall clock, so a four-second board show takes a fifth of a second. The game itself always
// runs at 1; the window tests run faster so that a whole game takes a moment.
class QtPlatform : public Platform {
public:
    explicit QtPlatform(double timeScale = 1.0, std::optional<uint64_t> seed = std::nullopt);

    double timeScale() const { return timeScale_; }

    // Boxes open centred on this window.
    void setDialogOwner(QWidget* owner) { owner_ = owner; }

    // Told true when the game starts waiting for pictures still being decoded, and false when
    // the list they belong to is done; the main window says meanwhile that they are loading.
    using PicturesLoadingView = std::function<void(bool loading)>;
    void setPicturesLoadingView(PicturesLoadingView view) { loadingView_ = std::move(view); }

    // The worker threads that decode a treasure list's pictures ahead, one a core unless set.
    int pictureThreads() const { return prefetch_.threadCount(); }
    void setPictureThreads(int threads) { prefetch_.setThreadCount(threads); }

    // Held, a treasure list's pictures wait to be decoded until the hold ends: start-up holds
    // them until the window is first painted, so that no decoder shares the processor with the
    // first paint. A picture the game asks for meanwhile is waited for as one being decoded.
    void holdPictureDecoding(bool hold);

    double clock() override;
    double random() override;
    void handlePendingEvents() override;
    void handleEventsUntil(double deadline) override;
    void showMessage(const Message& message) override;
    std::string askText(const Message& prompt) override;
    // A picture larger than LoadedPictureBound for the primary screen at the game's zoom factor
    // is decoded at that size
    // at most, each side on its own: every view stretches its picture to its box. A smaller
    // picture keeps its own size. The game's own pictures are drawn at their own size.
    // A picture named by prefetchPictures is decoded on a worker thread; waiting for it, the
    // window goes on painting, and the player's clicks and keys are held until it is there.
    std::optional<Picture> loadPicture(const std::string& path) override;
    void prefetchPictures(const std::vector<std::string>& paths) override;
    Picture emptyPicture() override;
    std::string localDateAndTime() override;

    // Called when the game's zoom has changed. A player's picture decoded smaller than its file
    // for a bound that the zoom has outgrown is decoded again for the new bound, on worker
    // threads, unless its file changed since. It stays the same picture to the rules; its views
    // show the sharper pixmap as soon as it is there, and the one they had until then. Nothing
    // waits for it.
    void sharpenLoadedPictures();

private:
    struct LoadedPicture;

    void rememberLoaded(const std::shared_ptr<QtPictureData>& data, const QString& name,
                        QSize bound);
    void waitForDecoding(const QFuture<QImage>& decoding);
    // Decodes the list's pictures on the worker threads, at the list's bound.
    void startDecoding(const std::vector<QString>& names);
    void waitForHoldToEnd();
    void showPicturesLoading();
    void endPicturesLoading();

    double timeScale_;
    double startSeconds_;
    QElapsedTimer elapsed_;
    std::mt19937_64 randomSource_;
    QPointer<QWidget> owner_;
    Picture empty_;
    PicturesLoadingView loadingView_;
    bool picturesLoadingShown_ = false;
    ParallelPictureLoader prefetch_;
    QSize prefetchBound_;
    bool decodingHeld_ = false;
    // The list named while decoding was held, started when the hold ends.
    std::vector<QString> heldNames_;
    QPointer<QEventLoop> holdWait_;
    // The player's pictures that a larger zoom may want decoded again; dead ones are let go.
    std::vector<std::shared_ptr<LoadedPicture>> loaded_;
    ParallelPictureLoader sharpening_;
    // Declared after the loader: destroyed first, so no sharper pixmap lands after the platform
    // is gone.
    QObject sharpenedContext_;
};

} // namespace heartpost
