#pragma once

#include <QByteArray>
#include <QString>

#include <span>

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
// linksStayIn as for OpenedFile below.
FileContent readRegularFile(const QString& path, qint64 maxBytes, const QString& linksStayIn = QString());

inline constexpr QLatin1StringView kLinkLeadsOut("leads out");
inline constexpr QLatin1StringView kLinkLeadsNowhere("leads nowhere");

// A regular file opened for reading after the checks readRegularFile makes,
// closed with the object. With linksStayIn, a link in the file's place is
// followed only when it leads to something inside that folder (the reason
// is kLinkLeadsOut or kLinkLeadsNowhere).
class OpenedFile {
public:
    OpenedFile(const QString& path, qint64 maxBytes, const QString& linksStayIn = QString());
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
    int m_fd = -1;
    qint64 m_size = 0;
    FileContent m_failure;
};

// What readRegularFileInPieces hands a file's bytes to.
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

// Reads a file as readRegularFile does, but a piece at a time, so that a
// large file is never held whole beside what is made of it. The content's
// bytes stay empty. linksStayIn as for OpenedFile.
FileContent readRegularFileInPieces(const QString& path, qint64 maxBytes, qsizetype pieceSize,
                                    PieceReader& reader, const QString& linksStayIn = QString());

// True when the path, links resolved, names something inside the folder.
// A dangling link is inside nothing.
bool staysInFolder(const QString& path, const QString& folder);

// Creates an empty file when nothing of that name exists; never through a
// link, dangling or not, and never over anything already there.
bool createIfMissing(const QString& path);

} // namespace dv
