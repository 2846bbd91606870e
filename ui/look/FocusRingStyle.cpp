// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/look/FocusRingStyle.h"

#include "ui/look/WindowLook.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QStyleOption>

namespace heartpost {

FocusRingStyle::FocusRingStyle() : QProxyStyle() {}

void FocusRingStyle::drawControl(ControlElement element, const QStyleOption* option,
                                 QPainter* painter, const QWidget* widget) const
{
    QProxyStyle::drawControl(element, option, painter, widget);
    // A list is ringed on its frame: its rows may be empty, or none of them chosen yet, and the
    // platform marks a list's focus only after a key moved it there.
    const bool list = element == CE_ShapedFrame && qobject_cast<const QAbstractItemView*>(widget);
    const bool ringed =
        list || element == CE_PushButton || element == CE_RadioButton || element == CE_CheckBox;
    if (ringed && (option->state & State_HasFocus))
        DrawFocusRing(*painter, option->rect);
}

void FocusRingStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                        QPainter* painter, const QWidget* widget) const
{
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    // The drive list's box.
    if (control == CC_ComboBox && (option->state & State_HasFocus))
        DrawFocusRing(*painter, option->rect);
}

} // namespace heartpost
