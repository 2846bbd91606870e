#pragma once

#include "engine/Platform.h"

#include <QElapsedTimer>
#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>

namespace heartpost {

// A picture as Qt draws it. A null pixmap is the empty picture: it shows nothing.
//
// A picture may also be drawn on first use: its pixmap is made the first time it is asked
// for, so start-up does not pay for pictures that are not on show yet. It is the same picture
// before and after (one object, so copies stay equal to it).
class QtPictureData : public PictureData {
public:
    using Drawing = std::function<QPixmap()>;

    explicit QtPictureData(QPixmap pixmap) : pixmap_(std::move(pixmap)) {}
    explicit QtPictureData(Drawing drawing) : drawing_(std::move(drawing)) {}

    const QPixmap& pixmap() const;
    bool isDrawn() const { return !drawing_; }

private:
    mutable QPixmap pixmap_;
    mutable Drawing drawing_;
};

// The pixmap of a picture; a null pixmap for no picture and for the empty picture.
QPixmap PixmapOf(const Picture& picture);

// Builds a picture around a pixmap.
Picture MakePicture(QPixmap pixmap);

// A picture whose pixmap `drawing` makes the first time it is asked for.
Picture MakePictureDrawnOnFirstUse(QtPictureData::Drawing drawing);

// Whether a picture has its pixmap yet; no picture is never drawn.
bool IsDrawn(const Picture& picture);

// The largest view the game shows a loaded picture in is the zoom of a found treasure,
// 4875 x 3270 twips: a picture is never decoded larger than that on the screen.
inline constexpr QSize kLargestPictureView(325, 218);

// The most pixels a loaded picture needs on a screen of `devicePixelRatio`: the largest view
// in that screen's pixels.
QSize LoadedPictureBound(double devicePixelRatio);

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

    double clock() override;
    double random() override;
    void handlePendingEvents() override;
    void handleEventsUntil(double deadline) override;
    void showMessage(const std::string& title, const std::string& text) override;
    std::string askText(const std::string& prompt, const std::string& title) override;
    // A picture larger than LoadedPictureBound for the primary screen is decoded at that size
    // at most, each side on its own: every view stretches its picture to its box. A smaller
    // picture keeps its own size. The game's own pictures are drawn at their own size.
    std::optional<Picture> loadPicture(const std::string& path) override;
    Picture emptyPicture() override;

private:
    double timeScale_;
    double startSeconds_;
    QElapsedTimer elapsed_;
    std::mt19937_64 randomSource_;
    QPointer<QWidget> owner_;
    Picture empty_;
};

} // namespace heartpost
