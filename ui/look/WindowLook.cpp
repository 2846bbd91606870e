// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/look/WindowLook.h"

#include "assets/PreparedViews.h"
#include "ui/pictures/BuiltInArt.h"

#include <QApplication>
#include <QFontInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QShortcut>
#include <QVariant>
#include <QWidget>

#include <array>
#include <cmath>
#include <vector>

namespace heartpost {

namespace {

// Turns the layout's twips and points into pixels at one shared zoom factor, and supplies the
// windows' colours, icon, focus ring and placement. The layout setters store their values as
// properties on the widget and then apply them; ApplyZoom walks a window later and applies the
// stored values again. SetZoomFactor has to run before ApplyZoom, which reads the new factor from
// the shared state and is handed the old one to recognise widgets that were moved.
constexpr double kPixelsPerPoint = 96.0 / 72.0;

// What each widget was given by the layout, kept as properties of the widget itself: a
// window opened at one zoom is placed again at the next from these.
constexpr char kPlaceProperty[] = "heartpostTwipsPlace";
constexpr char kFixedSizeProperty[] = "heartpostTwipsFixedSize";
constexpr char kFontPointsProperty[] = "heartpostFontPoints";
constexpr char kFontBoldProperty[] = "heartpostFontBold";

double zoomFactor = 1.0;

// A QVariant holds a QRect as it is, so the box travels as one; the numbers in it are still twips.
QRect StoredBox(const TwipsBox& box)
{
    return QRect(box.left, box.top, box.width, box.height);
}

// Each property is optional, and a widget with none is left alone. Setting one applies again
// whatever else the widget already keeps.
void ApplyLayoutOf(QWidget& widget)
{
    if (const QVariant place = widget.property(kPlaceProperty); place.isValid()) {
        const QRect box = place.toRect();
        widget.setGeometry(Pixels(TwipsRect(box.left(), box.top(), box.width(), box.height())));
    }
    if (const QVariant size = widget.property(kFixedSizeProperty); size.isValid())
        widget.setFixedSize(Pixels(size.toSize().width()), Pixels(size.toSize().height()));
    if (const QVariant points = widget.property(kFontPointsProperty); points.isValid())
        widget.setFont(GameFont(points.toDouble(), widget.property(kFontBoldProperty).toBool()));
}

} // namespace

double ZoomFactor()
{
    return zoomFactor;
}

void SetZoomFactor(double factor)
{
    // Zero, negative and NaN factors all fail the comparison and become 100 %.
    zoomFactor = factor > 0 ? factor : 1.0;
}

int Pixels(int twips, double factor)
{
    // The factor makes the division floating-point, and lround takes halves away from zero: at 150
    // %, 1095 twips are 109.5 and give 110 pixels, and -15 twips are -1.5 and give -2.
    return static_cast<int>(std::lround(twips * factor / kTwipsPerPixel));
}

QRect Pixels(const TwipsBox& box, double factor)
{
    return QRect(Pixels(box.left, factor), Pixels(box.top, factor), Pixels(box.width, factor),
                 Pixels(box.height, factor));
}

int Pixels(int twips)
{
    return Pixels(twips, zoomFactor);
}

QRect Pixels(const TwipsBox& box)
{
    return Pixels(box, zoomFactor);
}

QFont GameFont(double points, bool bold)
{
    QFont font(QString::fromLatin1(kGameFontFamily));
    font.setStyleHint(QFont::SansSerif);
    // 9.75 points are 13 pixels at 100 % and 26 at 200 %. The floor of 1 is there because Qt
    // refuses a pixel size of zero.
    font.setPixelSize(
        std::max(1, static_cast<int>(std::lround(points * kPixelsPerPoint * zoomFactor))));
    font.setBold(bold);
    return font;
}

void PlaceInTwips(QWidget& widget, const TwipsBox& box)
{
    widget.setProperty(kPlaceProperty, StoredBox(box));
    ApplyLayoutOf(widget);
}

void FixSizeInTwips(QWidget& window, int width, int height)
{
    window.setProperty(kFixedSizeProperty, QSize(width, height));
    ApplyLayoutOf(window);
}

void SetGameFont(QWidget& widget, double points, bool bold)
{
    widget.setProperty(kFontPointsProperty, points);
    widget.setProperty(kFontBoldProperty, bold);
    ApplyLayoutOf(widget);
}

void ApplyZoom(QWidget& window, double previousFactor)
{
    const auto keepMovedPlace = [previousFactor](QWidget& widget) {
        const QVariant place = widget.property(kPlaceProperty);
        if (!place.isValid() || previousFactor <= 0)
            return;
        QRect box = place.toRect();
        const TwipsBox laid{box.left(), box.top(), box.width(), box.height()};
        const QPoint shown = widget.pos();
        // Only a real move is converted back, since rounding would shift the rest: 1155 twips at
        // 150 % show at pixel 116, which would come back as 1160.
        if (shown == Pixels(laid, previousFactor).topLeft())
            return;
        const auto twips = [previousFactor](int pixels) {
            return static_cast<int>(std::lround(pixels * kTwipsPerPixel / previousFactor));
        };
        // Only the corner changes; the size stays as laid out. A widget dragged to x = 200 at 150
        // % is stored at 2000 twips and stands at 267 at 200 %.
        box.moveTopLeft(QPoint(twips(shown.x()), twips(shown.y())));
        widget.setProperty(kPlaceProperty, box);
    };
    ApplyLayoutOf(window);
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        // findChildren also returns dialogs owned by this window and everything in them; those
        // belong to another window and keep their present layout.
        if (widget->window() != &window)
            continue;
        // Must come before the layout is applied, which overwrites the position this step reads.
        keepMovedPlace(*widget);
        ApplyLayoutOf(*widget);
    }
}

void SetColours(QWidget& widget, QPalette::ColorRole background, const QColor& colour,
                const QColor& text)
{
    QPalette look = widget.palette();
    look.setColor(background, colour);
    switch (background) {
    case QPalette::Base:
        look.setColor(QPalette::Text, text);
        break;
    case QPalette::Button:
        look.setColor(QPalette::ButtonText, text);
        break;
    default:
        look.setColor(QPalette::WindowText, text);
        break;
    }
    widget.setPalette(look);
}

void UseProportionalDefaultFont()
{
    QFont font = QApplication::font();
    // QFontInfo describes the font actually found, where QFont would only repeat what was asked
    // for.
    if (!QFontInfo(font).fixedPitch())
        return;
    font.setFamilies({QString::fromLatin1(kProportionalFallbackFamily)});
    font.setStyleHint(QFont::SansSerif);
    QApplication::setFont(font);
}

QFont DesktopFontAtZoom(const QWidget& widget)
{
    const double factor = ZoomFactor();
    if (std::abs(factor - 1.0) < 1e-9)
        return QFont();
    QFont font = QApplication::font(&widget);
    // pointSizeF is -1 for a font whose size was set in pixels, so that one is scaled by its pixel
    // size.
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * factor);
    else
        font.setPixelSize(static_cast<int>(std::lround(font.pixelSize() * factor)));
    return font;
}

namespace {
std::vector<QImage> DrawIconSizes()
{
    std::vector<QImage> made;
    // Every size the build prepares: the hand-tuned small ones, and those a task switcher or
    // a dock may ask for beyond them.
    for (const PreparedView& view : kPreparedViews)
        if (!view.opaque)
            made.push_back(BuiltInIconImage(view.width));
    return made;
}

} // namespace

QIcon GameIcon()
{
    // The drawings are made once (the build prepared them); the icon is made afresh for each
    // window, since a static icon would outlive the application object.
    static const std::vector<QImage> drawings = DrawIconSizes();
    QIcon icon;
    // Only QImages are kept between calls, because a QPixmap needs the application object.
    for (const QImage& drawing : drawings)
        icon.addPixmap(QPixmap::fromImage(drawing));
    return icon;
}

void DrawFocusRing(QPainter& painter, const QRect& area)
{
    constexpr int kRingWidth = 2;
    painter.save();
    painter.setBrush(Qt::NoBrush);
    for (int line = 0; line < 2 * kRingWidth; ++line) {
        painter.setPen(QPen(line < kRingWidth ? Qt::white : Qt::black, 1));
        painter.drawRect(area.adjusted(line, line, -1 - line, -1 - line));
    }
    painter.restore();
}

void CloseOnEscape(QWidget& window)
{
    // The window owns the shortcut, which goes when the window does.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), &window);
    escape->setObjectName(QStringLiteral("closeOnEscape"));
    QObject::connect(escape, &QShortcut::activated, &window, &QWidget::close);
}

void CentreOn(QWidget& window, const QWidget& owner)
{
    const QRect ownerFrame = owner.frameGeometry();
    QRect placed(QPoint(), window.frameGeometry().size());
    placed.moveCenter(ownerFrame.center());
    // move places the frame's corner, so the frame's size is centred rather than the client
    // area's.
    window.move(placed.topLeft());
}

void CentreOnScreen(QWidget& window, const QWidget& owner)
{
    const QScreen* screen = owner.screen() ? owner.screen() : QGuiApplication::primaryScreen();
    // With no screen at all the window stays where it is.
    if (!screen)
        return;
    QRect placed(QPoint(), window.frameGeometry().size());
    placed.moveCenter(screen->availableGeometry().center());
    window.move(placed.topLeft());
}

} // namespace heartpost
