// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/look/FocusRingStyle.h"

#include "ui/look/WindowLook.h"

#include <QPainter>
#include <QStyleOption>

namespace heartpost {

FocusRingStyle::FocusRingStyle() : QProxyStyle() {}

void FocusRingStyle::drawControl(ControlElement element, const QStyleOption* option,
                                 QPainter* painter, const QWidget* widget) const
{
    QProxyStyle::drawControl(element, option, painter, widget);
    const bool ringed =
        element == CE_PushButton || element == CE_RadioButton || element == CE_CheckBox;
    if (ringed && (option->state & State_HasFocus))
        DrawFocusRing(*painter, option->rect);
}

} // namespace heartpost
