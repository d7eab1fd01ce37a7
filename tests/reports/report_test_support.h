#pragma once
// What the report and label tests share: a private store and temporary
// folder per test, and the text and page count of a printed PDF file.

#include <QDir>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <cstdlib>
#include <optional>
#include <string>

// The per-user store redirected to a temporary folder for the life of the
// object.
class private_store {
public:
    private_store()
    {
        if (const char* old = std::getenv("KERFWISE_CONFIG_HOME"))
            old_ = old;
        ::setenv("KERFWISE_CONFIG_HOME", dir.path().toUtf8().constData(), 1);
    }
    ~private_store()
    {
        if (old_)
            ::setenv("KERFWISE_CONFIG_HOME", old_->c_str(), 1);
        else
            ::unsetenv("KERFWISE_CONFIG_HOME");
    }
    private_store(const private_store&) = delete;
    private_store& operator=(const private_store&) = delete;

    QString store_file() const { return dir.filePath(QStringLiteral("registry.xml")); }
    QString path(const QString& name) const { return dir.filePath(name); }
    // Writes the store file with the values under the program's key.
    void write(const QString& values) const
    {
        QFile file(store_file());
        file.open(QIODevice::WriteOnly);
        file.write(("<?xml version=\"1.0\"?>\n<registry>\n<key path=\"Software\\Brindlemoor\\Kerfwise\\5.9\">\n" +
                    values + "</key>\n</registry>\n")
                       .toUtf8());
    }

    QTemporaryDir dir;

private:
    std::optional<std::string> old_;
};

inline QString run_tool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The text of a PDF file, pages separated by form feeds.
inline QString pdf_text(const QString& path)
{
    return run_tool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
}

inline int pdf_pages(const QString& path)
{
    const QString info = run_tool(QStringLiteral("pdfinfo"), {path});
    for (const QString& line : info.split(QLatin1Char('\n')))
        if (line.startsWith(QStringLiteral("Pages:")))
            return line.mid(6).trimmed().toInt();
    return -1;
}
