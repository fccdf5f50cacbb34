/*
 * Maps an errno value to a short German reason. The texts have no full stop and no file name, so a
 * caller can set them into its own sentence, as finishOutput() does in brackets. Codes that call
 * for the same answer from the user share one text.
 */
#include "system_errors.h"

#include <cerrno>

namespace zb::cli {

QString systemErrorText(int error)
{
    switch (error) {
    case ENOENT: return QStringLiteral("die Datei gibt es nicht");
    case EACCES:
    case EPERM: return QStringLiteral("keine Berechtigung");
    case EISDIR: return QStringLiteral("das ist ein Verzeichnis, keine Datei");
    case ENOTDIR: return QStringLiteral("ein Teil des Pfads ist kein Verzeichnis");
    case ENAMETOOLONG: return QStringLiteral("der Name ist zu lang");
    case ELOOP: return QStringLiteral("zu viele symbolische Verknüpfungen");
    case EIO: return QStringLiteral("Ein-/Ausgabefehler");
    case ENOSPC: return QStringLiteral("kein Platz mehr auf dem Datenträger");
    case EDQUOT: return QStringLiteral("das Speicherkontingent ist erschöpft");
    // Seen as an error code because installAbruptEnds() ignores SIGXFSZ, which would otherwise end
    // the program.
    case EFBIG: return QStringLiteral("die Datei wird zu groß");
    case EROFS: return QStringLiteral("das Dateisystem ist nur lesbar");
    case ETXTBSY:
    case EBUSY: return QStringLiteral("die Datei ist in Benutzung");
    case EMFILE:
    case ENFILE: return QStringLiteral("zu viele offene Dateien");
    case ENOMEM: return QStringLiteral("nicht genug Speicher");
    case EPIPE: return QStringLiteral("der Empfänger liest nicht mehr");
    case EXDEV: return QStringLiteral("Umbenennen über Dateisystemgrenzen geht nicht");
    case EEXIST: return QStringLiteral("die Datei gibt es schon");
    case ENXIO:
    case ENODEV: return QStringLiteral("das Gerät gibt es nicht");
    case EAGAIN: return QStringLiteral("die Eingabe ist nicht bereit (nicht blockierend geöffnet)");
    case EBADF: return QStringLiteral("die Datei ist nicht geöffnet");
    case EINVAL: return QStringLiteral("ungültiger Zugriff");
    // Any other code keeps its number, so 71 gives "Systemfehler Nummer 71" and can still be
    // looked up.
    default: return QStringLiteral("Systemfehler Nummer %1").arg(error);
    }
}

} // namespace zb::cli
