// The player's pay table files: listed from their folder, saved whole, deleted.
#include "platform/storage/paytablestore.h"

#include "core/odds/paytablefile.h"
#include "core/records/atomicfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace velmora {

QString defaultPayTableFolder() {
    // One folder name for all of the player's files: velmora-casino, as the history's.
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/velmora-casino/paytables");
}

PayTableListing listPayTables(const QString& folder) {
    PayTableListing listing;
    if (folder.isEmpty())
        return listing;
    // QDir::System lists a FIFO or a device named like a table too: it is shown as unusable,
    // which the reader finds out without opening it for long.
    const QStringList names = QDir(folder).entryList(
        {QStringLiteral("*.json")}, QDir::Files | QDir::System, QDir::Name | QDir::IgnoreCase);
    for (const QString& name : names) {
        if (int(listing.tables.size()) == MaxStoredPayTables) {
            listing.truncated = true;
            break;
        }
        StoredPayTable table;
        table.path = QDir(folder).filePath(name);
        PayTableRead read = readPayTableFile(QFile::encodeName(table.path).toStdString());
        table.machine = std::move(read.machine);
        if (!table.machine)
            table.error = QString::fromStdString(read.error);
        listing.tables.push_back(std::move(table));
    }
    return listing;
}

QString payTableName(const QString& name) {
    QString clean;
    int kept = 0;
    for (const char32_t c : name.toUcs4()) {
        if (kept == MaxPayTableNameChars)
            break;
        const bool control = QChar::category(c) == QChar::Other_Control;
        clean += control ? QString(QLatin1Char(' ')) : QString::fromUcs4(&c, 1);
        ++kept;
    }
    return clean.simplified();
}

QString payTableFileName(const QString& name) {
    QString base;
    bool gap = false;
    int kept = 0;
    // By whole characters, so a letter outside the first plane is kept or dropped whole.
    for (const char32_t c : name.toUcs4()) {
        if (kept == MaxPayTableNameChars)
            break;
        if (QChar::isLetterOrNumber(c) || c == U'_') {
            if (gap && !base.isEmpty())
                base += QLatin1Char('-');
            gap = false;
            base += QString::fromUcs4(&c, 1);
            ++kept;
        } else {
            gap = true; // '-' included: runs of it come out as one
        }
    }
    return base.isEmpty() ? QString() : base + QStringLiteral(".json");
}

PayTableSaved savePayTable(const QString& folder, const QString& name,
                           const VideoPokerMachine& machine) {
    PayTableSaved saved;
    const QString fileName = payTableFileName(name);
    if (fileName.isEmpty()) {
        saved.error =
            QCoreApplication::translate(
                "PayTableStore", "The name \"%1\" has no letter or digit to name its file by.")
                .arg(name.trimmed());
        return saved;
    }
    saved.path = QDir(folder).filePath(fileName);
    const QString failed =
        QCoreApplication::translate("PayTableStore", "The pay table could not be saved to %1: %2.");

    VideoPokerMachine table = machine;
    table.id = QFileInfo(fileName).completeBaseName().toStdString();
    table.name = payTableName(name).toStdString();
    std::string why;
    if (!validMachine(table, &why)) {
        saved.error = failed.arg(saved.path, QString::fromStdString(why));
        return saved;
    }
    // Nothing is written that would not read back as a table (a name the reader refuses).
    const std::string text = payTableJson(table);
    if (const PayTableRead back = parsePayTable(text, table.id, table.id); !back.machine) {
        saved.error = failed.arg(saved.path, QString::fromStdString(back.error));
        return saved;
    }

    if (!QDir().mkpath(folder)) {
        saved.error = failed.arg(
            saved.path, QCoreApplication::translate("PayTableStore", "its folder cannot be made"));
        return saved;
    }
    // A link in the table's place keeps leading to the player's file, as the ledger's does.
    const std::string target = followLinks(QFile::encodeName(saved.path).toStdString());
    if (target.empty()) {
        saved.error = failed.arg(saved.path, QCoreApplication::translate(
                                                 "PayTableStore", "its links go round in a loop"));
        return saved;
    }
    switch (replaceFile(target, text, newFileMode())) {
    case ReplaceResult::Replaced:
        break;
    case ReplaceResult::NotRegular:
        saved.error = failed.arg(saved.path, QCoreApplication::translate(
                                                 "PayTableStore", "something other than a file is "
                                                                  "in its place"));
        break;
    case ReplaceResult::NoNewFile:
        saved.error = failed.arg(
            saved.path,
            QCoreApplication::translate("PayTableStore", "no file can be made in its folder"));
        break;
    case ReplaceResult::NotWritten:
        saved.error =
            failed.arg(saved.path,
                       QCoreApplication::translate("PayTableStore", "the file could not be written "
                                                                    "(is the disk full?)"));
        break;
    }
    return saved;
}

QString deletePayTable(const QString& path) {
    if (::unlink(QFile::encodeName(path).constData()) == 0)
        return {};
    return QCoreApplication::translate("PayTableStore",
                                       "The pay table %1 could not be deleted: %2.")
        .arg(path, QString::fromLocal8Bit(std::strerror(errno)));
}

} // namespace velmora
