// Turns the user manual's Markdown source into a PDF on A4 pages:
//   qexmanualtool <manual.md> <manual.pdf> <title>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>

#include <cstdio>

int main(int argc, char** argv) {
    // Made before anything else: fonts and the PDF writer need a GUI application object.
    QGuiApplication application(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: qexmanualtool <manual.md> <manual.pdf> <title>\n");
        // Exit code 2 for wrong usage; 1 when a file cannot be read or written.
        return 2;
    }
    QFile source(QString::fromLocal8Bit(argv[1]));
    if (!source.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "qexmanualtool: cannot read %s\n", argv[1]);
        return 1;
    }
    const QString output = QString::fromLocal8Bit(argv[2]);

    QTextDocument manual;
    manual.setDefaultFont(QFont("DejaVu Sans", 10));
    // The Markdown is read as UTF-8 whatever the locale; the paths and the title use the local
    // 8-bit encoding.
    manual.setMarkdown(QString::fromUtf8(source.readAll()));
    {
        QPdfWriter writer(output);
        writer.setTitle(QString::fromLocal8Bit(argv[3]));
        writer.setCreator(QString::fromLocal8Bit(argv[3]));
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(20, 18, 20, 18), QPageLayout::Millimeter));
        manual.print(&writer);
    }
    // print reports no failure, so a missing or empty output file is treated as one.
    if (QFileInfo(output).size() <= 0) {
        std::fprintf(stderr, "qexmanualtool: could not write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
