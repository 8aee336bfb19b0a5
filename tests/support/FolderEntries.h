#pragma once

#include <QString>

namespace dv::test {

// The kinds of entry a folder can hold besides the files the program writes.
enum class EntryKind { File, Folder, Fifo, LinkToFile, LinkToFolder, SecondName };

const char* kindName(EntryKind kind);

// Makes path an entry of that kind. A link leads to `outside` (a file, or a
// folder for LinkToFolder); SecondName is a hard link to the file `outside`.
bool makeEntry(const QString& path, EntryKind kind, const QString& outside);

// True when path is still an entry of that kind, seen without following it,
// and a link still leads to `outside`.
bool isEntry(const QString& path, EntryKind kind, const QString& outside);

} // namespace dv::test
