/*
 * Converts Qt's certificate, time and socket-error types into the platform-neutral structs the
 * core uses. Certificate names join every value of an attribute, validity times pass through
 * toDateTime after conversion to local time, and both Qt error enums collapse into SocketError
 * kinds that keep Qt's own text.
 */
#include "QtConversions.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QSslCertificate>
#include <QString>
#include <QStringList>

namespace kelrin {
namespace {

// An attribute may hold several values, and all of them show: two units give "A, B", and none
// gives an empty string.
std::string joined(const QStringList& values) {
    return values.join(QStringLiteral(", ")).toStdString();
}

// Info is subjectInfo or issuerInfo; both take the enum or an attribute's short name.
template <typename Info>
CertificateName certificateName(const Info& info) {
    // Aggregate initialization fills CertificateName in declaration order, so this list must keep
    // the struct's order, from common name to email. Street is asked for by its attribute's short
    // name instead of an enum value.
    return CertificateName{
        joined(info(QSslCertificate::CommonName)),
        joined(info(QSslCertificate::Organization)),
        joined(info(QSslCertificate::OrganizationalUnitName)),
        joined(info(QByteArrayLiteral("street"))),
        joined(info(QSslCertificate::LocalityName)),
        joined(info(QSslCertificate::StateOrProvinceName)),
        joined(info(QSslCertificate::CountryName)),
        joined(info(QSslCertificate::EmailAddress)),
    };
}

SocketError::Kind socketErrorKind(QAbstractSocket::SocketError error) {
    using Qt = QAbstractSocket;
    switch (error) {
    case Qt::HostNotFoundError:
        return SocketError::Kind::HostNotFound;
    case Qt::ConnectionRefusedError:
        return SocketError::Kind::ConnectionRefused;
    case Qt::RemoteHostClosedError:
        return SocketError::Kind::RemoteClosed;
    case Qt::SocketTimeoutError:
        return SocketError::Kind::TimedOut;
    case Qt::NetworkError:
        return SocketError::Kind::NetworkUnreachable;
    case Qt::SslHandshakeFailedError:
    case Qt::SslInternalError:
    case Qt::SslInvalidUserDataError:
        return SocketError::Kind::Tls;
    case Qt::ProxyAuthenticationRequiredError:
    case Qt::ProxyConnectionRefusedError:
    case Qt::ProxyConnectionClosedError:
    case Qt::ProxyConnectionTimeoutError:
    case Qt::ProxyNotFoundError:
    case Qt::ProxyProtocolError:
        return SocketError::Kind::Proxy;
    // Any Qt error not listed above becomes Other, and the text passed to toSocketError still
    // describes it.
    default:
        return SocketError::Kind::Other;
    }
}

} // namespace

DateTime toDateTime(const QDateTime& time) {
    const QDate date = time.date();
    const QTime clock = time.time();
    return DateTime::fromCivil(date.year(), date.month(), date.day(), clock.hour(), clock.minute(),
                               clock.second(), clock.msec());
}

Certificate toCertificate(const QSslCertificate& certificate) {
    // The lambdas let one template read both subjectInfo and issuerInfo. The fingerprint is the
    // hex of the SHA-256 digest: 32 bytes become 64 lower-case characters.
    return Certificate{
        certificateName([&](const auto& field) { return certificate.subjectInfo(field); }),
        certificateName([&](const auto& field) { return certificate.issuerInfo(field); }),
        toDateTime(certificate.effectiveDate().toLocalTime()),
        toDateTime(certificate.expiryDate().toLocalTime()),
        certificate.digest(QCryptographicHash::Sha256).toHex().toStdString(),
    };
}

SocketError toSocketError(QAbstractSocket::SocketError error, const QString& text) {
    return SocketError{socketErrorKind(error), text.toStdString()};
}

SocketError toSocketError(QHostInfo::HostInfoError error, const QString& text) {
    switch (error) {
    case QHostInfo::NoError:
        // NoError maps to the default SocketError, which is Kind::None with empty text, so
        // isError() is false and Qt's error string is dropped.
        return SocketError{};
    case QHostInfo::HostNotFound:
        return SocketError{SocketError::Kind::HostNotFound, text.toStdString()};
    default:
        return SocketError{SocketError::Kind::Other, text.toStdString()};
    }
}

} // namespace kelrin
