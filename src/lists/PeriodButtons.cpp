/*
 * Keeps the period buttons' none-or-one state by hand. Add makes each button a plain checkable
 * toggle and sends its clicks to Clicked, which calls SetDown only for a button that has just gone
 * down. SetDown then unchecks the others.
 */
#include "lists/PeriodButtons.h"

#include <QAbstractButton>

void TGrupaOkresu::Add(QAbstractButton* button) {
    button->setCheckable(true);
    button->setAutoExclusive(false);
    m_buttons.push_back(button);
    // The click has already toggled the button: when it went down, the others go up.
    connect(button, &QAbstractButton::clicked, this, [this, button] { Clicked(button); });
}

void TGrupaOkresu::Clicked(QAbstractButton* button) {
    // A click that raised the down button does nothing here, so no button is left down.
    if (button->isChecked()) SetDown(button, true);
}

void TGrupaOkresu::SetDown(QAbstractButton* button, bool down) {
    if (!button) return;
    if (down) {
        for (QAbstractButton* other : m_buttons)
            if (other != button && other->isChecked()) other->setChecked(false);
    }
    button->setChecked(down);
}

QAbstractButton* TGrupaOkresu::Down() const {
    for (QAbstractButton* b : m_buttons)
        if (b->isChecked()) return b;
    return nullptr;
}

QAbstractButton* TGrupaOkresu::Button(const QString& name) const {
    for (QAbstractButton* b : m_buttons)
        if (b->objectName() == name) return b;
    return nullptr;
}
