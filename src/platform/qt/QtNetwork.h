#pragma once

#include "platform/Network.h"

namespace kelrin {

// Streams on QSslSocket and name lookups through QHostInfo. Needs a QCoreApplication.
class QtNetwork : public Network {
public:
    std::unique_ptr<TcpStream> createTcpStream() override;
    std::unique_ptr<HostLookup>
    lookupHost(const std::string& name, std::function<void(const HostLookupResult&)> done) override;
    std::string localHostName() const override;
    std::vector<std::string> localHostAddresses() const override;
};

} // namespace kelrin
