/*
 * Creates and recognises the other kinds of entry a folder test plants beside the program's files,
 * using POSIX calls for pipes and links. isEntry uses lstat, so a link is judged as the link
 * itself, not as the thing it leads to.
 */
#include "support/FolderEntries.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

namespace dv::test {

const char* kindName(EntryKind kind) {
    switch (kind) {
    case EntryKind::File:
        return "file";
    case EntryKind::Folder:
        return "folder";
    case EntryKind::Fifo:
        return "pipe";
    case EntryKind::LinkToFile:
        return "link to a file";
    case EntryKind::LinkToFolder:
        return "link to a folder";
    case EntryKind::SecondName:
        return "second name of a file";
    }
    // Reached only for a value outside the enum.
    return "?";
}

bool makeEntry(const QString& path, EntryKind kind, const QString& outside) {
    const QByteArray p = QFile::encodeName(path);
    switch (kind) {
    case EntryKind::File: {
        QFile f(path);
        // The plain file holds the six bytes "theirs"; a short write counts as a failure.
        return f.open(QIODevice::WriteOnly) && f.write("theirs") == 6;
    }
    case EntryKind::Folder:
        return QDir().mkdir(path);
    case EntryKind::Fifo:
        return ::mkfifo(p.constData(), 0644) == 0;
    case EntryKind::LinkToFile:
    case EntryKind::LinkToFolder:
        // Both link kinds make a symbolic link; the kind only says what outside is.
        return ::symlink(QFile::encodeName(outside).constData(), p.constData()) == 0;
    case EntryKind::SecondName:
        return ::link(QFile::encodeName(outside).constData(), p.constData()) == 0;
    }
    return false;
}

bool isEntry(const QString& path, EntryKind kind, const QString& outside) {
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return false;
    switch (kind) {
    case EntryKind::File:
        return S_ISREG(info.st_mode);
    case EntryKind::Folder:
        return S_ISDIR(info.st_mode);
    case EntryKind::Fifo:
        return S_ISFIFO(info.st_mode);
    case EntryKind::LinkToFile:
    case EntryKind::LinkToFolder:
        return S_ISLNK(info.st_mode) && QFileInfo(path).symLinkTarget() == outside;
    case EntryKind::SecondName:
        // A second name shows as a regular file with exactly two links; any further link makes the
        // check fail.
        return S_ISREG(info.st_mode) && info.st_nlink == 2;
    }
    return false;
}

} // namespace dv::test
