/*
 * Prints 300 numbered lines through QtPrintTarget onto small A6 pages saved as a PDF, then counts
 * the page objects in the file to check that the lines spread over several pages.
 */
#include "gui/QtPrintTarget.h"

#include "TemporaryFolder.h"
#include "base/AtomicFile.h"
#include "ui/PrintConsole.h"

#include <QPageSize>

#include <gtest/gtest.h>

namespace kelrin::test {
namespace {

// Counts each /Type /Page entry in the PDF text, skipping the /Type /Pages node, which also
// matches the shorter prefix; 12 is the length of /Type /Pages.
int pagesIn(const std::string& pdf) {
    int pages = 0;
    for (std::size_t at = pdf.find("/Type /Page"); at != std::string::npos;
         at = pdf.find("/Type /Page", at + 1)) {
        if (pdf.compare(at, 12, "/Type /Pages") != 0)
            ++pages;
    }
    return pages;
}

// A printed window goes on as many pages as its lines take, on a real print device.
TEST(QtPrintTarget, LinesPastThePageGoOnTheNextPages) {
    TemporaryFolder temp;
    const std::filesystem::path file = temp / "printed.pdf";
    std::vector<std::string> lines;
    for (int i = 1; i <= 300; ++i)
        lines.push_back("line " + std::to_string(i));
    {
        // The printer and target are destroyed at the end of this block, before the file is read
        // back.
        auto printer = std::make_unique<QPrinter>(QPrinter::ScreenResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(QString::fromStdString(file.string()));
        printer->setPageSize(QPageSize(QPageSize::A6));
        QtPrintTarget target(std::move(printer), TFontSpec{"", 10, 0, 0, 1});
        ASSERT_GT(target.lineHeight(), 0);
        ASSERT_GT(target.millimetre(), 0);
        const int perPage = target.pageHeight() / target.lineHeight();
        // With fewer than 100 lines per page, for example 99, the 300 lines need at least 300 /
        // 99, so 4 pages.
        ASSERT_LT(perPage, 100);
        PrintConsole(target, "#kelrin.log 2024-05-01 10:00", lines);
    }
    const int pages = pagesIn(readWholeFile(file).bytes);
    EXPECT_GE(pages, 4);
}

} // namespace
} // namespace kelrin::test
