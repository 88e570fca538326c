#pragma once

#include "platform/Certificate.h"
#include "platform/SocketError.h"

#include <QAbstractSocket>
#include <QHostInfo>

class QDateTime;
class QSslCertificate;
class QString;

namespace kelrin {

// The civil fields of the time as given (local stays local, UTC stays UTC).
DateTime toDateTime(const QDateTime& time);

// Validity times are converted to local time, the way the user reads them.
Certificate toCertificate(const QSslCertificate& certificate);

SocketError toSocketError(QAbstractSocket::SocketError error, const QString& text);
SocketError toSocketError(QHostInfo::HostInfoError error, const QString& text);

} // namespace kelrin
