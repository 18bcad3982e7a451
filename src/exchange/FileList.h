#pragma once
// What the exchange windows share besides the order dialogs' attachment list: the order
// folder, the list's buttons, and the focus events of the list that drive the buttons'
// enabling.
#include <QObject>
#include <QString>
#include <functional>

class QPushButton;
class QWidget;

namespace exchange {

// The order folder Path + "Data/<rok>/Z-<numer>-<rok>" (no trailing "/").
QString orderFolder(const QString& path, const QString& numer, const QString& rok);

// A push button that takes no focus, so pressing it never takes the focus from the list.
QPushButton* listButton(QWidget* parent, const char* name, const QString& caption);

// Runs `enter` when the watched control gets the focus and `leave` when the focus goes to
// another control of its window (not when the window itself is left), each through the
// handler helper.
class FocusHandlers : public QObject {
public:
    FocusHandlers(QWidget* watched, std::function<void()> enter, std::function<void()> leave);
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> m_enter, m_leave;
};

} // namespace exchange
