// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/SaveFailureText.h"

#include <QCoreApplication>

#include <cerrno>
#include <cstring>

namespace heartpost {

namespace {
// Turns an errno value into a sentence the user can read. Codes with a case pick an English source
// text, which is then looked up in the catalogues under this context; other codes give the
// system's message. The context has to stay the same as the literal in each QT_TRANSLATE_NOOP
// below, or the lookup misses and the English shows.
constexpr char kContext[] = "heartpost::SaveFailure";
} // namespace

QString SaveFailureReason(int error)
{
    // Set in each case that breaks; the default returns early, so the translation at the end
    // always has a text.
    const char* reason = nullptr;
    switch (error) {
    case ENOSPC:
        reason = QT_TRANSLATE_NOOP("heartpost::SaveFailure", "The disk is full.");
        break;
    case EDQUOT:
        reason = QT_TRANSLATE_NOOP("heartpost::SaveFailure",
                                   "Your share of the disk is used up: the disk takes no more "
                                   "of your files.");
        break;
    case EACCES:
    case EPERM:
        reason = QT_TRANSLATE_NOOP("heartpost::SaveFailure",
                                   "You may not write this file, or the folder it is in.");
        break;
    case EROFS:
        reason = QT_TRANSLATE_NOOP("heartpost::SaveFailure", "The disk can only be read.");
        break;
    case ENOENT:
    case ENOTDIR:
        reason = QT_TRANSLATE_NOOP("heartpost::SaveFailure", "The folder does not exist.");
        break;
    case EINVAL:
    case EISDIR:
        reason = QT_TRANSLATE_NOOP("heartpost::SaveFailure",
                                   "Something that is not a file has that name.");
        break;
    case EFBIG:
        reason = QT_TRANSLATE_NOOP("heartpost::SaveFailure",
                                   "The file would be larger than this disk or your account "
                                   "allows.");
        break;
    // strerror gives bytes in the locale's encoding, hence fromLocal8Bit.
    default:
        // The system's own words, in the system's language.
        return QString::fromLocal8Bit(std::strerror(error));
    }
    return QCoreApplication::translate(kContext, reason);
}

} // namespace heartpost
