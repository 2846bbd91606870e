#pragma once

#include "engine/Platform.h"
#include "ui/QtPicture.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <optional>
#include <random>
#include <string>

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

    double clock() override;
    double random() override;
    void handlePendingEvents() override;
    void handleEventsUntil(double deadline) override;
    void showMessage(const std::string& title, const std::string& text) override;
    std::string askText(const std::string& prompt, const std::string& title) override;
    // A picture larger than LoadedPictureBound for the primary screen at the game's zoom factor
    // is decoded at that size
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
