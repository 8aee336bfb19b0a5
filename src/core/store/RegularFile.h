#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <span>
#include <sys/types.h>

namespace dv {

// A whole file as read, or why it was not.
struct FileContent {
    enum class Problem {
        None,
        Missing,    // nothing of that name
        NotRegular, // a folder, pipe, device or socket stands in its place
        TooLarge,   // more bytes than its format can hold
        Unreadable, // a regular file the system would not read
        LinkOut,    // a link that leaves the folder it must stay in
    };
    Problem problem = Problem::None;
    QByteArray bytes;
    QString reason; // the system's words, or what stands in the file's place

    bool ok() const { return problem == Problem::None; }
};

// Reads a regular file whole without ever blocking: the file is opened
// non-blocking and anything but a regular file is refused before a byte is
// read (a pipe in a file's place would otherwise hang the program), as is a
// file of more than maxBytes (a link to /dev/zero, a huge sparse file).
FileContent readRegularFile(const QString& path, qint64 maxBytes);

// What stands where a file was looked for, by its stat mode: "a folder",
// "a pipe", "a socket", "a link" (seen by lstat), "a device".
QString whatStandsThere(mode_t mode);

inline constexpr QLatin1StringView kLinkLeadsOut("leads out");
inline constexpr QLatin1StringView kLinkLeadsNowhere("leads nowhere");

// A folder held open, so that the files in it are looked at and opened by
// name: the system walks the folder's path once, not once for every file.
class OpenedFolder {
public:
    explicit OpenedFolder(const QString& path);
    ~OpenedFolder();
    OpenedFolder(const OpenedFolder&) = delete;
    OpenedFolder& operator=(const OpenedFolder&) = delete;

    // False when the path names no folder. One this user may not list still
    // opens; its files then fail one by one as the system refuses them.
    bool ok() const { return m_fd >= 0; }
    int fd() const { return m_fd; }
    const QString& path() const { return m_path; }
    // A file's path in the folder.
    QString file(const QString& name) const;

private:
    int m_fd = -1;
    QString m_path;
};

// The names in an open folder, "." and ".." left out, as the system gives
// them; none when the folder cannot be listed.
QList<QByteArray> folderEntryNames(int folderFd);

// A regular file opened for reading after the checks readRegularFile makes,
// closed with the object.
class OpenedFile {
public:
    OpenedFile(const QString& path, qint64 maxBytes);
    // A file of an open folder, by name. A link in its place is followed only
    // when it leads to something inside the folder (else the failure's
    // reason is kLinkLeadsOut or kLinkLeadsNowhere).
    OpenedFile(const OpenedFolder& folder, const QString& name, qint64 maxBytes);
    ~OpenedFile();
    OpenedFile(const OpenedFile&) = delete;
    OpenedFile& operator=(const OpenedFile&) = delete;

    bool ok() const { return m_fd >= 0; }
    // Why the file is not open, or why a read failed.
    const FileContent& failure() const { return m_failure; }
    qint64 size() const { return m_size; }

    // Fills the memory with the file's next bytes until it is full or the
    // file ends; returns how many bytes it read, or -1 when the system failed
    // (the reason in failure()).
    qint64 read(std::span<char> into);

private:
    void open(int folder, const QString& path, const QByteArray& name, qint64 maxBytes,
              const QString& linksStayIn);

    int m_fd = -1;
    qint64 m_size = 0;
    FileContent m_failure;
};

// What readInPieces hands a file's bytes to.
class PieceReader {
public:
    virtual ~PieceReader() = default;
    // The file's length as opened, before its first byte.
    virtual void begin(qint64 size) = 0;
    // Every piece but the last is exactly the piece size long. A piece the
    // reader keeps a copy of (QByteArray shares it) stays its own; one it
    // does not keep is filled again with the next piece.
    virtual void take(const QByteArray& piece) = 0;
};

// Reads an opened file a piece at a time, so that a large file is never held
// whole beside what is made of it. The content's bytes stay empty.
FileContent readInPieces(OpenedFile& file, qsizetype pieceSize, PieceReader& reader);
// The whole of an opened file.
FileContent readWhole(OpenedFile& file);

// True when the path, links resolved, names something inside the folder.
// A dangling link is inside nothing.
bool staysInFolder(const QString& path, const QString& folder);

// Creates an empty file when nothing of that name exists; never through a
// link, dangling or not, and never over anything already there. Its mode is
// any new file's: 0666 less the umask.
bool createIfMissing(const QString& path);

} // namespace dv
