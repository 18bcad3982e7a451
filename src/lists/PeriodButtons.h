#pragma once
// The period buttons ("ROK", the twelve months, "od..do"): toggle buttons of which none or
// one is down. A click on a button that is up puts it down and raises the one that was down;
// a click on the button that is down raises it, leaving none down. Putting a button down in
// code raises the others as well. (Qt's exclusive button group always keeps one down, so the
// group is kept here.)
#include <QObject>
#include <QString>
#include <vector>

class QAbstractButton;

class TGrupaOkresu : public QObject {
    Q_OBJECT
public:
    explicit TGrupaOkresu(QObject* parent = nullptr) : QObject(parent) {}

    // Makes the button checkable and a member of the group. Connect the button's own click
    // handler after this, so that it runs once the group is in order.
    void Add(QAbstractButton* button);
    // Puts the button down (raising every other one) or up.
    void SetDown(QAbstractButton* button, bool down);
    // The button that is down, nullptr when none.
    QAbstractButton* Down() const;
    // The member of that objectName, nullptr when none.
    QAbstractButton* Button(const QString& name) const;
    const std::vector<QAbstractButton*>& Buttons() const { return m_buttons; }

private:
    void Clicked(QAbstractButton* button);
    std::vector<QAbstractButton*> m_buttons;
};
