// Puts the pictures the game reads at start first in the resource module.
//
// The game maps the module and reads a few dozen kilobytes of it at start,
// but each read makes the kernel map the 64 kB around it (fault-around), so
// twenty pictures strewn across five megabytes cost a megabyte of resident
// memory where, lying together, they cost two hundred kilobytes. rcc orders
// the data by its own hashing; this rewrites its output with the listed
// entries' data first, in the list's order, and the rest as rcc left it.
// Names, tree and header keep their places and their bytes except for the
// data offsets, so the file reads exactly as before.
//
// Usage: zxmoduleorder IN.rcc LIST OUT.rcc
//   LIST  one entry per line ("BITMAP/146"), '#' starts a comment
#include <QByteArray>
#include <QFile>
#include <QHash>
#include <QList>
#include <QSaveFile>
#include <QString>
#include <QStringList>
#include <QtEndian>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <stdexcept>

namespace {

struct TFileNode {
    qsizetype Pos; // the node's place in the tree section
    QString Path; // "BITMAP/146"
    quint32 DataOffset; // relative to the data section
};

class TModule {
public:
    explicit TModule(QByteArray bytes)
        : FBytes(std::move(bytes))
    {
        if (FBytes.size() < 20 || !FBytes.startsWith("qres")) Fail("not a binary resource file");
        const quint32 version = Word(4);
        if (version < 1 || version > 3) Fail(QStringLiteral("unknown format version %1").arg(version));
        FNodeSize = version >= 2 ? 22 : 14;
        FTree = Word(8);
        FData = Word(12);
        FNames = Word(16);
        // rcc writes the header, the data, the names and the tree, in that order.
        if (!(FData <= FNames && FNames <= FTree && FTree <= quint32(FBytes.size())))
            Fail("unexpected section order");
        Walk(0, QString(), 0);
    }

    // The file with the listed entries' data first.
    QByteArray Reordered(const QStringList& first) const
    {
        QHash<QString, quint32> offsetOf;
        for (const TFileNode& node : FFiles) offsetOf.insert(node.Path, node.DataOffset);
        QList<quint32> order;
        for (const QString& path : first) {
            const auto it = offsetOf.constFind(path);
            if (it == offsetOf.cend()) Fail(QStringLiteral("%1 is listed but not in the module").arg(path));
            if (!order.contains(*it)) order.append(*it);
        }
        QList<quint32> rest;
        for (const TFileNode& node : FFiles)
            if (!order.contains(node.DataOffset) && !rest.contains(node.DataOffset)) rest.append(node.DataOffset);
        std::sort(rest.begin(), rest.end());
        order += rest;

        QByteArray data;
        QHash<quint32, quint32> moved;
        for (const quint32 offset : order) {
            moved.insert(offset, quint32(data.size()));
            data += FBytes.mid(qsizetype(FData) + offset, 4 + qsizetype(Word(qsizetype(FData) + offset)));
        }
        // Anything between the blobs would be lost; rcc leaves nothing there.
        if (data.size() != qsizetype(FNames - FData)) Fail("the data section holds more than its entries");

        QByteArray out = FBytes;
        out.replace(FData, data.size(), data);
        for (const TFileNode& node : FFiles)
            qToBigEndian<quint32>(moved.value(node.DataOffset), out.data() + node.Pos + 10);
        return out;
    }

private:
    [[noreturn]] static void Fail(const QString& why) { throw std::runtime_error(why.toStdString()); }

    quint32 Word(qsizetype pos) const
    {
        if (pos < 0 || pos + 4 > FBytes.size()) Fail("offset beyond the end of the file");
        return qFromBigEndian<quint32>(FBytes.constData() + pos);
    }
    quint16 Half(qsizetype pos) const
    {
        if (pos < 0 || pos + 2 > FBytes.size()) Fail("offset beyond the end of the file");
        return qFromBigEndian<quint16>(FBytes.constData() + pos);
    }

    QString Name(quint32 offset) const
    {
        const qsizetype pos = qsizetype(FNames) + offset;
        const quint16 length = Half(pos);
        if (pos + 6 + 2 * length > FBytes.size()) Fail("name beyond the end of the file");
        QString name(length, Qt::Uninitialized);
        for (int i = 0; i < length; ++i) name[i] = QChar(Half(pos + 6 + 2 * i));
        return name;
    }

    void Walk(quint32 index, const QString& path, int depth)
    {
        if (depth > 32) Fail("the tree is too deep");
        const qsizetype pos = qsizetype(FTree) + qsizetype(index) * FNodeSize;
        if (pos + FNodeSize > FBytes.size()) Fail("tree node beyond the end of the file");
        const QString name = index == 0 ? QString() : Name(Word(pos));
        const QString here = path.isEmpty() ? name : path + QLatin1Char('/') + name;
        const quint16 flags = Half(pos + 4);
        if (flags & 0x02) { // a directory: its children are consecutive nodes
            const quint32 count = Word(pos + 6), firstChild = Word(pos + 10);
            if (firstChild <= index && count > 0) Fail("the tree loops");
            for (quint32 i = 0; i < count; ++i) Walk(firstChild + i, here, depth + 1);
            return;
        }
        const quint32 offset = Word(pos + 10);
        Word(qsizetype(FData) + offset); // its length is inside the file
        FFiles.append({pos, here, offset});
    }

    QByteArray FBytes;
    int FNodeSize = 22;
    quint32 FTree = 0, FData = 0, FNames = 0;
    QList<TFileNode> FFiles;
};

QStringList ReadList(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        throw std::runtime_error("cannot read " + fileName.toStdString());
    QStringList entries;
    while (!file.atEnd()) {
        QString line = QString::fromUtf8(file.readLine());
        line = line.left(line.indexOf(QLatin1Char('#'))).trimmed();
        if (!line.isEmpty()) entries.append(line);
    }
    return entries;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: zxmoduleorder IN.rcc LIST OUT.rcc\n");
        return 2;
    }
    try {
        QFile in(QString::fromLocal8Bit(argv[1]));
        if (!in.open(QIODevice::ReadOnly)) throw std::runtime_error(std::string("cannot read ") + argv[1]);
        const TModule module(in.readAll());
        const QByteArray out = module.Reordered(ReadList(QString::fromLocal8Bit(argv[2])));
        QSaveFile file(QString::fromLocal8Bit(argv[3]));
        if (!file.open(QIODevice::WriteOnly) || file.write(out) != out.size() || !file.commit())
            throw std::runtime_error(std::string("cannot write ") + argv[3]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "zxmoduleorder: %s: %s\n", argv[1], e.what());
        return 1;
    }
    return 0;
}
