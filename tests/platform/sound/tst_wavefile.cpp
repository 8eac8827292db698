// Tests of the WAVE reader: well-formed variants, damaged files, and the generated cue sounds.
#include "platform/sound/wavefile.h"
#include "platform/sound/waveplayer.h"

#include <QtTest>

#include <algorithm>

using namespace velmora;

// Builds WAVE files byte by byte in memory and checks that parseWave accepts the well-formed ones
// and names the expected error for the others. The builders nest: Format gives the fmt body, chunk
// adds tag and size, riff wraps the chunks, and wave joins the usual two. The damaged rows start
// from an otherwise valid file, so the expected error can be pinned to the spoilt part. The last
// two tests leave the builders and read real sounds through waveResourceBytes.
Q_DECLARE_METATYPE(velmora::WaveError)

namespace {

// Writes the low byte first, as RIFF wants, whatever the byte order of the host. Bits above the
// lower 16 are dropped: 0x5622 becomes 22 56.
void put16(QByteArray& out, quint32 v) {
    out.append(char(v & 0xff));
    out.append(char((v >> 8) & 0xff));
}

void put32(QByteArray& out, quint32 v) {
    put16(out, v & 0xffff);
    put16(out, v >> 16);
}

// The size field counts the body alone, neither the 8 header bytes nor the pad. A body of 3 bytes
// gives size 3 but takes 12 bytes in the file. With pad false an odd body ends the chunk at once,
// which is right only for the pad-missing row.
QByteArray chunk(const char* tag, const QByteArray& body, bool pad = true) {
    QByteArray out(tag, 4);
    put32(out, quint32(body.size()));
    out += body;
    if (pad && body.size() % 2)
        out.append('\0');
    return out;
}

// The fields of a "fmt " chunk, valid by default.
struct Format {
    // The defaults agree with each other: 22050 samples a second, one channel, one byte each, so
    // byteRate is 22050 and blockAlign 1. A row that changes rate, channels or bits must change
    // these two as well, or the reader could object to them instead.
    quint32 tag = 1;
    quint32 channels = 1;
    quint32 rate = 22050;
    quint32 byteRate = 22050;
    quint32 blockAlign = 1;
    quint32 bits = 8;
    int extra = 0; // bytes after the 16 that PCM needs

    QByteArray bytes() const {
        QByteArray out;
        put16(out, tag);
        put16(out, channels);
        put32(out, rate);
        put32(out, byteRate);
        put16(out, blockAlign);
        put16(out, bits);
        out.append(QByteArray(extra, '\0'));
        return out;
    }
};

const QByteArray Samples("\x80\x90\xa0\x70", 4);

// A RIFF WAVE file around the given chunks, its size field counting exactly those chunks.
QByteArray riff(const QByteArray& chunks) {
    // The size field leaves out its own 8 bytes of tag and size but counts the WAVE tag, hence the
    // 4. The default wave() has chunks of 24 and 12 bytes, so it stores 40 in a file of 48.
    QByteArray out("RIFF");
    put32(out, quint32(4 + chunks.size()));
    return out + "WAVE" + chunks;
}

QByteArray wave(const Format& format = {}, const QByteArray& samples = Samples) {
    return riff(chunk("fmt ", format.bytes()) + chunk("data", samples));
}

// Overwrites the four bytes at the given offset without changing the file's length, so the size
// field can lie about what follows.
void setSize(QByteArray& file, int at, quint32 size) {
    QByteArray field;
    put32(field, size);
    file.replace(at, 4, field);
}

WaveParse parse(const QByteArray& bytes) {
    return parseWave(std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                               std::size_t(bytes.size())));
}

QByteArray samplesOf(const WaveParse& parsed) {
    return QByteArray(reinterpret_cast<const char*>(parsed.sound.samples.data()),
                      qsizetype(parsed.sound.samples.size()));
}

} // namespace

class TestWaveFile : public QObject {
    Q_OBJECT
private slots:
    void parsesWellFormedFiles_data();
    void parsesWellFormedFiles();
    void refusesDamagedFiles_data();
    void refusesDamagedFiles();
    void refusesEveryCutOfARealFile();
    void generatedSounds_data();
    void generatedSounds();
};

void TestWaveFile::parsesWellFormedFiles_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("samples");

    QTest::newRow("plain") << wave() << Samples;
    const QByteArray odd("\x10\x20\x30", 3);
    QTest::newRow("odd data, padded") << wave({}, odd) << odd;
    QTest::newRow("odd data, last pad missing")
        << riff(chunk("fmt ", Format().bytes()) + chunk("data", odd, false)) << odd;
    // The LIST body holds NUL bytes, so its length is given explicitly. The 3-byte junk chunk is
    // padded; a reader that forgot the pad would look for the next tag one byte early and miss the
    // data.
    QTest::newRow("other chunks first")
        << riff(chunk("LIST", QByteArray("INFOISFT\x04\0\0\0velm", 16)) +
                chunk("fmt ", Format().bytes()) + chunk("junk", "abc") + chunk("data", Samples))
        << Samples;
    QTest::newRow("data before fmt")
        << riff(chunk("data", Samples) + chunk("fmt ", Format().bytes())) << Samples;
    Format withSize;
    withSize.extra = 2;
    QTest::newRow("18-byte fmt") << wave(withSize) << Samples;
    // Bytes past the RIFF size are not part of the sound.
    QTest::newRow("trailing bytes") << wave() + QByteArray("\x11\x22\x33\x44", 4) << Samples;
    QTest::newRow("second data chunk ignored")
        << riff(chunk("fmt ", Format().bytes()) + chunk("data", Samples) + chunk("data", odd))
        << Samples;
}

void TestWaveFile::parsesWellFormedFiles() {
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, samples);

    const WaveParse parsed = parse(file);
    QCOMPARE(parsed.error, WaveError::None);
    QCOMPARE(parsed.sound.sampleRate, 22050);
    QCOMPARE(samplesOf(parsed), samples);
}

void TestWaveFile::refusesDamagedFiles_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<WaveError>("error");

    const QByteArray good = wave();
    const int riffSizeAt = 4;
    const int fmtSizeAt = 16;
    // RIFF header 12, fmt header 8, fmt body 16, then the data tag 4: the data size field starts
    // at byte 40. This holds only while the fmt body has no extra bytes.
    const int dataSizeAt = 12 + 8 + 16 + 4;

    QTest::newRow("empty") << QByteArray() << WaveError::Truncated;
    QTest::newRow("cut in the RIFF header") << good.left(10) << WaveError::Truncated;
    // The chunks are cut, yet the RIFF size is what fails: it still says 40 while only 22 bytes
    // follow it. The check of that size therefore has to come before the chunk walk.
    QTest::newRow("cut in fmt") << good.left(30) << WaveError::BadRiffSize;
    QTest::newRow("cut in data") << good.chopped(1) << WaveError::BadRiffSize;
    QTest::newRow("not RIFF") << QByteArray(good).replace(0, 4, "RIFX") << WaveError::NotRiff;
    QTest::newRow("not WAVE") << QByteArray(good).replace(8, 4, "AVI ") << WaveError::NotWave;

    QByteArray riffTooBig = good;
    setSize(riffTooBig, riffSizeAt, quint32(good.size() - 8 + 1));
    QTest::newRow("RIFF size past the file") << riffTooBig << WaveError::BadRiffSize;
    QByteArray riffHuge = good;
    // The largest 32-bit value catches a bounds check that overflows: adding the 8 header bytes in
    // 32 bits would wrap round to 7 and seem to fit.
    setSize(riffHuge, riffSizeAt, 0xffffffffu);
    QTest::newRow("RIFF size 4 GiB") << riffHuge << WaveError::BadRiffSize;
    QByteArray riffTiny = good;
    setSize(riffTiny, riffSizeAt, 3);
    QTest::newRow("RIFF size below the WAVE tag") << riffTiny << WaveError::BadRiffSize;

    QByteArray dataTooBig = good;
    setSize(dataTooBig, dataSizeAt, quint32(Samples.size() + 1));
    QTest::newRow("data size past the file") << dataTooBig << WaveError::BadChunkSize;
    QByteArray dataHuge = good;
    setSize(dataHuge, dataSizeAt, 0xffffffffu);
    QTest::newRow("data size 4 GiB") << dataHuge << WaveError::BadChunkSize;
    // The file holds more bytes than the RIFF size admits; the data may not reach into them.
    QByteArray dataPastRiff = good + QByteArray(8, '\x80');
    // The file grows to 56 bytes and the data claims 12, ending exactly at the file's end. Only
    // the RIFF size, which ends the sound at byte 48, shows that this is too much.
    setSize(dataPastRiff, dataSizeAt, quint32(Samples.size() + 8));
    QTest::newRow("data past the RIFF size") << dataPastRiff << WaveError::BadChunkSize;
    QByteArray fmtHuge = good;
    setSize(fmtHuge, fmtSizeAt, 0xfffffff0u);
    QTest::newRow("fmt size 4 GiB") << fmtHuge << WaveError::BadChunkSize;

    QTest::newRow("no fmt") << riff(chunk("data", Samples)) << WaveError::NoFormat;
    // Fourteen bytes stop just before the bits field, the last of the 16 that are required.
    QTest::newRow("fmt too short")
        << riff(chunk("fmt ", Format().bytes().left(14)) + chunk("data", Samples))
        << WaveError::NoFormat;

    Format adpcm;
    adpcm.tag = 2;
    QTest::newRow("ADPCM") << wave(adpcm) << WaveError::NotPcm;
    Format floating;
    floating.tag = 3;
    QTest::newRow("float") << wave(floating) << WaveError::NotPcm;
    Format extensible;
    extensible.tag = 0xfffe;
    extensible.extra = 24;
    QTest::newRow("extensible") << wave(extensible) << WaveError::NotPcm;

    // Byte rate and block align follow the two channels, so the file is consistent and only the
    // channel count can be refused.
    Format stereo;
    stereo.channels = 2;
    stereo.byteRate = 44100;
    stereo.blockAlign = 2;
    QTest::newRow("stereo") << wave(stereo) << WaveError::NotMono;
    Format silentChannels;
    silentChannels.channels = 0;
    QTest::newRow("no channels") << wave(silentChannels) << WaveError::NotMono;
    Format wide;
    wide.bits = 16;
    wide.byteRate = 44100;
    wide.blockAlign = 2;
    QTest::newRow("16-bit") << wave(wide) << WaveError::Not8Bit;
    Format cd;
    cd.rate = 44100;
    cd.byteRate = 44100;
    QTest::newRow("44100 Hz") << wave(cd) << WaveError::WrongRate;
    Format badAlign;
    badAlign.blockAlign = 2;
    QTest::newRow("block align 2") << wave(badAlign) << WaveError::BadFormatFields;
    Format badByteRate;
    badByteRate.byteRate = 11025;
    QTest::newRow("byte rate half") << wave(badByteRate) << WaveError::BadFormatFields;

    QTest::newRow("no data chunk") << riff(chunk("fmt ", Format().bytes())) << WaveError::NoData;
    QTest::newRow("zero-length data") << wave({}, QByteArray()) << WaveError::EmptyData;
}

void TestWaveFile::refusesDamagedFiles() {
    QFETCH(QByteArray, file);
    QFETCH(WaveError, error);

    const WaveParse parsed = parse(file);
    QCOMPARE(parsed.error, error);
    QVERIFY(parsed.sound.samples.empty());
}

// Every prefix of a real sound, with the RIFF size rewritten to fit it, so the chunk walk
// itself has to notice the cut. Run under the sanitizers this also proves no read past the end.
void TestWaveFile::refusesEveryCutOfARealFile() {
    const QByteArray full = waveResourceBytes("WAVE", "WINNO");
    QVERIFY(parse(full).ok());
    for (int length = 0; length < full.size(); ++length) {
        // Copied so the sanitizers see the exact end of the bytes handed over.
        QByteArray cut(full.constData(), length);
        // Below 12 bytes there is no whole RIFF header to adjust. From there on the size is made
        // true for the cut: at 12 bytes it becomes 4, the WAVE tag alone.
        if (length >= 12)
            setSize(cut, 4, quint32(length - 8));
        const WaveParse parsed = parse(cut);
        if (parsed.ok())
            QFAIL(qPrintable(QString("a cut to %1 bytes was accepted").arg(length)));
    }
}

void TestWaveFile::generatedSounds_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("seconds");

    QTest::newRow("WINNO") << "WINNO" << 0.47;
    QTest::newRow("BALLHI") << "BALLHI" << 0.28;
    QTest::newRow("SPIN") << "SPIN" << 0.05;
    QTest::newRow("WINNER") << "WINNER" << 0.72;
}

void TestWaveFile::generatedSounds() {
    QFETCH(QString, name);
    QFETCH(double, seconds);

    const WaveParse parsed = parse(waveResourceBytes("WAVE", name));
    QCOMPARE(parsed.error, WaveError::None);
    QCOMPARE(parsed.sound.sampleRate, 22050);
    QVERIFY2(qAbs(parsed.sound.seconds() - seconds) <= 0.03,
             qPrintable(QString::number(parsed.sound.seconds())));

    // Audible, and faded in and out so neither edge clicks (a loop joins end to start).
    const auto& s = parsed.sound.samples;
    // Samples are unsigned with silence at 128. Being loud enough means that some sample reaches
    // 188 or more, or 68 or less; the first and last must lie between 124 and 132.
    const auto [low, high] = std::minmax_element(s.begin(), s.end());
    QVERIFY2(std::max(*high - 128, 128 - *low) >= 60, "too quiet");
    QVERIFY(qAbs(int(s.front()) - 128) <= 4);
    QVERIFY(qAbs(int(s.back()) - 128) <= 4);
}

QTEST_GUILESS_MAIN(TestWaveFile)
#include "tst_wavefile.moc"
