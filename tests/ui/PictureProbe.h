// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the picture fault tests share: pictures made in memory, SVG text, and the probe that
// loads a picture in a process of its own (picture_load_probe).

#include "fakes/TempFolder.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <string>

#include <sys/stat.h>

namespace heartpost::testing {

inline constexpr int kFrozenAfterMs = 20000;

inline QByteArray Encoded(const QImage& image, const char* format, bool progressive = false)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setProgressiveScanWrite(progressive);
    EXPECT_TRUE(writer.write(image));
    return bytes;
}

inline QImage OneColour(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(0x30, 0x90, 0xC0));
    return image;
}

// A progressive JPEG of a few bytes whose frame header says it is `width` x `height`.
inline QByteArray ProgressiveJpegDeclaring(int width, int height)
{
    QByteArray bytes = Encoded(OneColour({16, 16}), "jpeg", true);
    const qsizetype frame = bytes.indexOf(QByteArray("\xFF\xC2", 2));
    EXPECT_GT(frame, 0) << "Qt wrote no progressive frame";
    // Marker, length, precision, then height and width.
    bytes[frame + 5] = static_cast<char>(height >> 8);
    bytes[frame + 6] = static_cast<char>(height & 0xFF);
    bytes[frame + 7] = static_cast<char>(width >> 8);
    bytes[frame + 8] = static_cast<char>(width & 0xFF);
    return bytes;
}

inline std::string Svg(const std::string& inside)
{
    return "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' "
           "width='200' height='100'><rect width='200' height='100' fill='red'/>" +
           inside + "</svg>";
}

inline std::string ImageElement(const std::string& reference)
{
    return "<image x='0' y='0' width='200' height='100' xlink:href='" + reference + "'/>";
}

inline std::string WriteBytes(const TempFolder& folder, const std::string& name,
                              const QByteArray& bytes)
{
    return folder.write(name, bytes.toStdString());
}

struct ProbeEnd {
    bool finished = false; // within its time, without a crash
    int exitCode = -1;
    QString output;
};

// Runs the probe with `arguments`, in `folder` when one is given.
inline ProbeEnd RunProbe(const QStringList& arguments, const QString& folder = {})
{
    QProcess probe;
    if (!folder.isEmpty())
        probe.setWorkingDirectory(folder);
    probe.setProcessChannelMode(QProcess::MergedChannels);
    probe.start(QStringLiteral(HEARTPOST_PICTURE_PROBE), arguments);
    ProbeEnd end;
    if (!probe.waitForStarted(kFrozenAfterMs))
        return end;
    if (!probe.waitForFinished(kFrozenAfterMs)) {
        probe.kill();
        probe.waitForFinished();
        end.output = QStringLiteral("frozen: ") + QString::fromLocal8Bit(probe.readAll());
        return end;
    }
    end.output = QString::fromLocal8Bit(probe.readAll());
    end.finished = probe.exitStatus() == QProcess::NormalExit;
    end.exitCode = probe.exitCode();
    return end;
}

inline std::string MakePipe(const TempFolder& folder, const std::string& name)
{
    EXPECT_EQ(::mkfifo(folder.file(name).c_str(), 0600), 0);
    return folder.file(name);
}

} // namespace heartpost::testing
