/*
 * Tests writeGraphImage, which picks the image kind from the file's extension in any case and
 * refuses kinds it does not know. The fixture builds a three-bar "HITS" graph with values 1, 2 and
 * 3, and written() writes it to a temporary folder and reads the bytes back, failing the test when
 * the write reports an error. The tests check each kind's opening bytes and size, how closely the
 * GIF matches renderGraphImage, the metafile's headers and records, and failures that leave no
 * file.
 */
#include "render/GraphImageWriter.h"

#include "core/graphs/GraphModel.h"
#include "render/WmfEncoder.h"

#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

namespace dv {
namespace {

struct GraphImageFiles : testing::Test {
    GraphImageFiles() {
        graph.setGraphTitle("HITS");
        graph.setGraphPointCount(3);
        // Points are counted from 1; setGraphCurrentPoint chooses which point the next
        // setGraphPointValue sets.
        for (int i = 1; i <= 3; ++i) {
            graph.setGraphPointLabelAt(i, QStringLiteral("Player %1").arg(i));
            graph.setGraphCurrentPoint(i);
            graph.setGraphPointValue(double(i));
        }
    }
    QByteArray written(const QString& name) {
        const QString path = dir.filePath(name);
        const Status status = writeGraphImage(graph, path);
        EXPECT_TRUE(status.ok()) << status.error().toStdString();
        QFile file(path);
        // An unreadable file gives an empty array, so the magic check fails instead of crashing.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QTemporaryDir dir;
    GraphModel graph;
};

TEST_F(GraphImageFiles, EveryKindStartsWithItsMagicAndReadsBackAtItsSize) {
    struct Case {
        const char* name;
        QByteArray magic;
        bool readable; // by Qt
    };
    // Extensions in upper and mixed case show that the kind is matched regardless of case; Qt is
    // not expected to read the metafile, so only its opening bytes are checked.
    const Case cases[] = {{"g.jpg", QByteArray("\xFF\xD8\xFF", 3), true},
                          {"g.JPG", QByteArray("\xFF\xD8\xFF", 3), true},
                          {"g.bmp", "BM", true},
                          {"g.Gif", "GIF89a", true},
                          {"g.wmf", QByteArray("\xD7\xCD\xC6\x9A", 4), false}};
    for (const Case& c : cases) {
        const QByteArray bytes = written(c.name);
        EXPECT_TRUE(bytes.startsWith(c.magic)) << c.name;
        if (c.readable) {
            QImageReader reader(dir.filePath(c.name));
            const QImage image = reader.read();
            EXPECT_EQ(image.size(), kGraphImageSize) << c.name << " " << reader.errorString().toStdString();
        }
    }
}

TEST_F(GraphImageFiles, GifKeepsTheColoursOfTheGraph) {
    written("g.gif");
    const QImage gif(dir.filePath("g.gif"));
    const QImage drawn = renderGraphImage(graph);
    ASSERT_EQ(gif.size(), drawn.size());
    // the background and the bars come through unchanged
    EXPECT_EQ(gif.pixel(2, 2), drawn.pixel(2, 2));
    int same = 0;
    // One pixel in every 7 each way is sampled, and more than 90% must match: a 140 by 70 picture
    // gives 20*10 = 200 samples and needs more than 180.
    for (int y = 0; y < drawn.height(); y += 7)
        for (int x = 0; x < drawn.width(); x += 7)
            same += gif.pixel(x, y) == drawn.pixel(x, y);
    EXPECT_GT(same, (drawn.width() / 7) * (drawn.height() / 7) * 9 / 10);
}

TEST_F(GraphImageFiles, MetafileHeaderRecordsAndEnd) {
    const QByteArray bytes = written("g.wmf");
    // There must be room for the 22-byte placeable header and the 18-byte metafile header before
    // any field is read.
    ASSERT_GT(bytes.size(), 22 + 18);
    const auto word = [&](qsizetype at) { return qFromLittleEndian<quint16>(bytes.constData() + at); };
    const auto dword = [&](qsizetype at) { return qFromLittleEndian<quint32>(bytes.constData() + at); };
    // placeable header: bounds, units per inch and the checksum of its first ten words
    EXPECT_EQ(word(10), kGraphImageSize.width());
    EXPECT_EQ(word(12), kGraphImageSize.height());
    EXPECT_EQ(word(14), 96);
    EXPECT_EQ(word(20), placeableChecksum(bytes.left(20)));
    // metafile header: in a file, 9 words, version 3, the size in words
    EXPECT_EQ(word(22), 1);
    EXPECT_EQ(word(24), 9);
    EXPECT_EQ(word(26), 0x0300);
    // The size in words counts everything after the placeable header, so twice that size equals
    // the file length minus 22.
    EXPECT_EQ(qsizetype(dword(28)) * 2, bytes.size() - 22);
    // the records fill the file exactly and the last is the end record
    qsizetype at = 22 + 18;
    QList<quint16> functions;
    quint32 largest = 0;
    // Each record begins with its size in words as a 32-bit value, followed by its function word,
    // and no record may be shorter than 3 words.
    while (at < bytes.size()) {
        const quint32 size = dword(at);
        ASSERT_GE(size, 3u);
        largest = std::max(largest, size);
        functions << word(at + 4);
        at += qsizetype(size) * 2;
    }
    EXPECT_EQ(at, bytes.size());
    EXPECT_EQ(functions, QList<quint16>({0x020B, 0x020C, 0x0F43, 0x0000}));
    // The metafile header records the size of the largest record in words.
    EXPECT_EQ(dword(34), largest);
    // the bitmap record: its picture header tells the size and 24 bits a pixel
    const qsizetype dib = 22 + 18 + 10 + 10 + 6 + 4 + 2 + 16;
    EXPECT_EQ(dword(dib), 40u);
    EXPECT_EQ(dword(dib + 4), quint32(kGraphImageSize.width()));
    EXPECT_EQ(dword(dib + 8), quint32(kGraphImageSize.height()));
    EXPECT_EQ(word(dib + 14), 24);
}

TEST_F(GraphImageFiles, OtherKindsAndUnwritablePlacesFailWithoutAFile) {
    EXPECT_FALSE(writeGraphImage(graph, dir.filePath("g.png")).ok());
    EXPECT_FALSE(QFile::exists(dir.filePath("g.png")));
    // A missing folder is not created; the write fails with a message.
    const Status status = writeGraphImage(graph, dir.filePath("missing/g.jpg"));
    EXPECT_FALSE(status.ok());
    EXPECT_FALSE(status.error().isEmpty());
}

} // namespace
} // namespace dv
