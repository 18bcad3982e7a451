/*
 * Builds the rows of the pricing panel into a grid already installed on the panel's group box.
 * Each row puts a label in column 0 and its edits to the right, the new widgets taking the grid's
 * widget as their parent.
 */
#include "orders/PricingPanel.h"

#include <QFont>
#include <QLabel>

namespace orders {

namespace {

QLineEdit* pricingEdit(QWidget* group, const char* name, const QString& text, int width) {
    auto* e = new QLineEdit(text, group);
    e->setObjectName(QString::fromLatin1(name));
    e->setFixedWidth(width);
    return e;
}

} // namespace

// grid->parentWidget() is the group box only once the grid has been set on it, so the grid must be
// created on the group before any row is added.
QLineEdit* pricingCountRow(QGridLayout* grid, int row, const QString& label, const char* name) {
    QWidget* group = grid->parentWidget();
    QLineEdit* e = pricingEdit(group, name, QStringLiteral("0"), 60);
    grid->addWidget(new QLabel(label, group), row, 0);
    grid->addWidget(e, row, 1);
    return e;
}

// An amount fills columns 0 to 4: the label, złote (60 wide), the comma, grosze (30 wide) and
// "PLN".
void pricingAmountRow(QGridLayout* grid, int row, const QString& label, bool bold, QLineEdit*& zlote,
                      const char* zloteName, QLineEdit*& grosze, const char* groszeName) {
    QWidget* group = grid->parentWidget();
    zlote = pricingEdit(group, zloteName, QStringLiteral("0"), 60);
    grosze = pricingEdit(group, groszeName, QStringLiteral("00"), 30);
    auto* l = new QLabel(label, group);
    if (bold) {
        // The bold font starts from a copy of the group's font, so only its weight differs from
        // the other labels.
        QFont font = group->font();
        font.setBold(true);
        l->setFont(font);
    }
    grid->addWidget(l, row, 0);
    grid->addWidget(zlote, row, 1);
    grid->addWidget(new QLabel(QStringLiteral(","), group), row, 2);
    grid->addWidget(grosze, row, 3);
    grid->addWidget(new QLabel(QStringLiteral("PLN"), group), row, 4);
}

} // namespace orders
