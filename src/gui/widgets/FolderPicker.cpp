/*
 * Shows mounted volumes in a combo box and the folder tree of the current path in a list below it.
 * setPath checks and normalizes a folder, stores it, and has fill rebuild both views from it. A
 * choice in the combo box goes through openVolume and a clicked row through enter; both end in
 * setPath. resizeEvent lays out the combo box at a fixed height in twips and gives the list the
 * rest.
 */
#include "gui/widgets/FolderPicker.h"

#include "render/Twips.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QResizeEvent>
#include <QSignalBlocker>
#include <QStyle>

namespace {
// Both values are in twips and become pixels through twipsToPixels.
constexpr int kDriveListHeight = 315; // twips
constexpr int kGap = 75;
} // namespace

FolderPicker::FolderPicker(QWidget* parent, std::vector<dv::Volume> volumes)
    : QWidget(parent), m_volumes(std::move(volumes)), m_drives(new QComboBox(this)),
      m_folders(new QListWidget(this)), m_fallback(QDir::homePath()) {
    for (const dv::Volume& v : m_volumes)
        m_drives->addItem(v.label);
    connect(m_drives, &QComboBox::activated, this, &FolderPicker::openVolume);
    connect(m_folders, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { enter(m_folders->row(item)); });
}

bool FolderPicker::setPath(const QString& folder) {
    const QFileInfo info(folder);
    if (folder.isEmpty() || !info.isDir() || !info.isReadable())
        return false;
    // cleanPath drops a trailing "/" and "." parts, so "/data/" and "/data/." both compare equal
    // to "/data".
    const QString path = QDir::cleanPath(info.absoluteFilePath());
    const bool changed = path != m_path;
    m_path = path;
    // The same path again still refills the lists, reloading the folder listing, but sends no
    // pathChanged.
    fill();
    if (changed)
        emit pathChanged(m_path);
    return true;
}

void FolderPicker::openVolume(int index) {
    // Any of these failing falls through to the fallback folder. If that folder fails setPath too,
    // nothing changes.
    if (index >= 0 && index < int(m_volumes.size()) && m_volumes[size_t(index)].ready &&
        setPath(m_volumes[size_t(index)].root))
        return;
    setPath(m_fallback);
}

void FolderPicker::enter(int row) {
    if (row >= 0 && row < int(m_entries.size()))
        setPath(m_entries[size_t(row)].path);
}

void FolderPicker::fill() {
    QString root = dv::volumeRootOf(m_volumes, m_path);
    {
        // The combo box's signals stay quiet while code sets its index. Index -1 clears the choice
        // when no volume's root matches; with several matches, the last wins.
        const QSignalBlocker block(m_drives);
        m_drives->setCurrentIndex(-1);
        for (int i = 0; i < int(m_volumes.size()); ++i) {
            if (QDir::cleanPath(m_volumes[size_t(i)].root) == root)
                m_drives->setCurrentIndex(i);
        }
    }
    // A path on no known volume is listed from "/".
    if (root.isEmpty())
        root = QStringLiteral("/");
    m_entries = dv::folderListEntries(root, m_path);
    m_folders->clear();
    const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closed = style()->standardIcon(QStyle::SP_DirClosedIcon);
    int current = 0;
    for (int i = 0; i < int(m_entries.size()); ++i) {
        const dv::FolderEntry& e = m_entries[size_t(i)];
        // Two blanks per level: an entry at depth 3 gets six blanks before its label.
        auto* item = new QListWidgetItem(e.open ? open : closed, QString(e.depth * 2, QLatin1Char(' ')) + e.label);
        item->setToolTip(e.path);
        m_folders->addItem(item);
        if (e.open)
            current = i;
    }
    // The last open entry is selected, or the first row when none is open.
    m_folders->setCurrentRow(current);
}

void FolderPicker::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const int w = event->size().width();
    const int h = event->size().height();
    const int top = dv::twipsToPixels(kDriveListHeight);
    m_drives->setGeometry(0, 0, w, top);
    const int listTop = top + dv::twipsToPixels(kGap);
    // Clamped to 0 when the widget is shorter than the combo box plus the gap.
    m_folders->setGeometry(0, listTop, w, std::max(0, h - listTop));
}
