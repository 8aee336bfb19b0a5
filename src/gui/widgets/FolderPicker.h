#pragma once

#include "core/backup/FolderBrowsing.h"

#include <QWidget>

#include <vector>

class QComboBox;
class QListWidget;

// A drive list and a folder list in one: the mounted volumes above, the
// folders from the volume's root down to the folder shown and its
// subfolders below. One click on a folder moves there. Choosing a volume
// shows its root; a volume that is not ready shows the fallback folder.
class FolderPicker : public QWidget {
    Q_OBJECT
public:
    explicit FolderPicker(QWidget* parent = nullptr, std::vector<dv::Volume> volumes = dv::listVolumes());

    QComboBox* drives() const { return m_drives; }
    QListWidget* folders() const { return m_folders; }

    // The folder shown, without a closing "/" (but "/" itself).
    const QString& path() const { return m_path; }

    // Shows a folder; false, and nothing changes, when it is no readable
    // folder. pathChanged follows every change.
    bool setPath(const QString& folder);

    void setFallback(const QString& folder) { m_fallback = folder; }
    const QString& fallback() const { return m_fallback; }

    // The volume of the drive list at index, by the drive rule.
    void openVolume(int index);

    // Moves to the folder of a line of the folder list.
    void enter(int row);

signals:
    void pathChanged(const QString& path);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void fill();

    std::vector<dv::Volume> m_volumes;
    std::vector<dv::FolderEntry> m_entries;
    QComboBox* m_drives;
    QListWidget* m_folders;
    QString m_path;
    QString m_fallback;
};
