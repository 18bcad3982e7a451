#include "exchange/FileList.h"

#include <QFocusEvent>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include "platform/Files.h"
#include "platform/Handlers.h"

namespace exchange {

QString orderFolder(const QString& path, const QString& numer, const QString& rok) {
    return path + QStringLiteral("Data/") + rok + QStringLiteral("/Z-") + numer + QStringLiteral("-") + rok;
}

QTreeWidget* makeFileList(QWidget* parent) {
    auto* list = new QTreeWidget(parent);
    list->setObjectName(QStringLiteral("LV"));
    list->setColumnCount(1);
    list->setHeaderLabels({QStringLiteral("Załączniki")});
    list->setRootIsDecorated(false);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return list;
}

int listFiles(QTreeWidget* list, const QString& mask, int attributes) {
    list->clear();
    const auto entries =
        platform::FindFiles(platform::ExtractFilePath(mask), platform::ExtractFileName(mask), attributes);
    for (const platform::TSearchRec& rec : entries) list->addTopLevelItem(new QTreeWidgetItem(QStringList{rec.Name}));
    return int(entries.size());
}

QString selectedName(const QTreeWidget* list) {
    const QList<QTreeWidgetItem*> selected = list->selectedItems();
    return selected.isEmpty() ? QString() : selected.first()->text(0);
}

QPushButton* listButton(QWidget* parent, const char* name, const QString& caption) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

FocusHandlers::FocusHandlers(QWidget* watched, std::function<void()> enter, std::function<void()> leave)
    : QObject(watched), m_enter(std::move(enter)), m_leave(std::move(leave)) {
    watched->installEventFilter(this);
}

bool FocusHandlers::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        platform::guarded(m_enter);
    } else if (event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) platform::guarded(m_leave);
    }
    return QObject::eventFilter(watched, event);
}

} // namespace exchange
