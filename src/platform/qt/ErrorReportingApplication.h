#pragma once

#include <QEvent>
#include <QObject>

#include <exception>
#include <functional>
#include <string>

namespace kelrin {

// A Qt application whose event handlers' errors are reported instead of ending the program:
// an error escaping a handler stops that handler only, and the report tells the user.
template <class Application>
class ErrorReportingApplication : public Application {
public:
    using Report = std::function<void(const std::string& message)>;

    ErrorReportingApplication(int& argc, char** argv)
        : Application(argc, argv) {}

    void setReport(Report report) { m_report = std::move(report); }

    bool notify(QObject* receiver, QEvent* event) override {
        try {
            return Application::notify(receiver, event);
        } catch (const std::exception& error) {
            report(error.what());
        } catch (...) {
            report("Unknown error");
        }
        return false;
    }

private:
    void report(const std::string& message) {
        if (m_report)
            m_report(message);
    }

    Report m_report;
};

} // namespace kelrin
