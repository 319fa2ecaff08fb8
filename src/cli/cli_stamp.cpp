/*
 * Carries out the `stamp` command. RunStamp fills one stamp request from the call and the design.
 * For a single document it stamps straight to the output. For a batch it first plans every
 * input/output pair, then writes each stamped document through one shared TBatchFiles and commits
 * them together at the end. PlanStampBatch turns a folder or a list file into those pairs, and
 * refuses the whole call before any stamping when two inputs would write the same output.
 * TellRepairs passes on the lines of each stamp's report, and WithStampRefusalHint adds the
 * command-line option that overrides a refusal.
 */
#include "cli/cli_stamp.h"

#include "cli/batch_names.h"
#include "cli/usage_error.h"
#include "model/bounded_read.h"
#include "model/orvan_error.h"
#include "model/system_reason.h"
#include "output/batch_files.h"
#include "output/export_scaled.h"
#include "stamp/pdf_stamp.h"
#include "stamp/pressed_stamp.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <optional>

namespace orvan::cli {
namespace {

// A list of documents is short; this is far beyond any.
constexpr std::int64_t kListMaxBytes = 16 * 1024 * 1024;

// One document of a batch and the path its stamped copy is written to.
struct StampJob {
    QString Input;
    QString Output;
};

// The documents of --batch: every *.pdf of a folder in name order, or the paths of a list
// (one a line; relative ones from the list's folder), each with its output name, all
// checked before anything is written.
QList<StampJob> PlanStampBatch(const CliCall& call) {
    // Without a per-document part in --out, every document of the batch would map to one output
    // path.
    if (!call.Out.contains("{n}") && !call.Out.contains("{name}"))
        throw UsageError(QCoreApplication::translate(
            "CliStamp", "--batch では --out に {n} か {name} を含めてください"));
    QString pattern = call.Out;
    // BatchOutputPath is the one the render batch uses with {text}, so {name} is renamed to fill
    // it with each input's complete base name; for example, "archive.v2.pdf" gives "archive.v2".
    pattern.replace(QLatin1String("{name}"), QLatin1String("{text}"));
    QList<QPair<int, QString>> inputs;
    const QFileInfo batch(call.Batch);
    if (batch.isDir()) {
        const QStringList names = QDir(call.Batch)
                                      .entryList({QStringLiteral("*.pdf"), QStringLiteral("*.PDF")},
                                                 QDir::Files, QDir::Name);
        // Folder documents are numbered from 1 in name order, and both *.pdf and *.PDF are taken;
        // subfolders are not searched.
        for (qsizetype i = 0; i < names.size(); ++i)
            inputs.append({int(i + 1), QDir(call.Batch).filePath(names[i])});
    } else {
        const TBoundedRead read = ReadBoundedFile(call.Batch, kListMaxBytes);
        if (read.Missing)
            throw OrvanError(WithReason(
                QCoreApplication::translate("CliStamp", "%1 を読み込めません").arg(call.Batch),
                QCoreApplication::translate("CliStamp", "ファイルが見つかりません。")));
        if (!read.Problem.isEmpty()) throw OrvanError(read.Problem);
        const QDir base = batch.absoluteDir();
        const QString text = QString::fromUtf8(read.Bytes.data(), qsizetype(read.Bytes.size()));
        for (const BatchLine& line : BatchLines(text))
            if (!line.Text.trimmed().isEmpty())
                inputs.append({line.Number, QDir::cleanPath(base.filePath(line.Text.trimmed()))});
    }
    // Covers an empty folder and a list of only blank lines alike.
    if (inputs.isEmpty())
        throw UsageError(
            QCoreApplication::translate("CliStamp", "%1 に PDF がありません").arg(call.Batch));
    QList<StampJob> jobs;
    QHash<QString, QString> inputOfOutput;
    for (const auto& [number, input] : inputs) {
        const StampJob job{input,
                           BatchOutputPath(pattern, number, QFileInfo(input).completeBaseName())};
        // Outputs are compared as cleaned absolute paths, so "out/a.pdf" and "./out/a.pdf" count
        // as one file; the message names both inputs.
        const QString key = QDir::cleanPath(QFileInfo(job.Output).absoluteFilePath());
        if (const auto it = inputOfOutput.constFind(key); it != inputOfOutput.constEnd())
            //: %1 and %2 are the input documents, %3 the output path both would write.
            throw UsageError(QCoreApplication::translate(
                                 "CliStamp", "出力ファイル名が重なります（%1 と %2）: %3")
                                 .arg(*it, input, job.Output));
        inputOfOutput.insert(key, input);
        jobs.append(job);
    }
    return jobs;
}

// The first line of StampedMessage is skipped; each later line goes to err with the tool's prefix,
// and nothing is printed when the message has one line.
void TellRepairs(const TStampRequest& request, const TStampReport& report, QTextStream& err) {
    const QStringList lines = StampedMessage(request, report).split(QLatin1Char('\n'));
    for (qsizetype i = 1; i < lines.size(); ++i) err << "orvan-cli: " << lines[i] << '\n';
}

}  // namespace

// Only Signed and SameFile have an option that overrides them; every other refusal returns the
// message unchanged.
QString WithStampRefusalHint(const QString& message, TStampRefusal reason) {
    switch (reason) {
        case TStampRefusal::Signed:
            //: %1 is why the document was not stamped.
            return QCoreApplication::translate("CliStamp",
                                               "%1（--allow-breaking-signature で押印できます）")
                .arg(message);
        case TStampRefusal::SameFile:
            //: %1 is why the document was not stamped.
            return QCoreApplication::translate("CliStamp", "%1（--overwrite で上書きできます）")
                .arg(message);
        default:
            return message;
    }
}

// Everything but Input and Output is set once here and shared by every document of a batch.
int RunStamp(const CliCall& call, const TSealDesign& design, QTextStream& out, QTextStream& err) {
    TStampRequest request;
    request.Password = call.Password;
    SetPressedSeal(request, design, call.Dir, call.Look,
                   call.PatternPerPage ? TPressPattern::PatternPerPage : TPressPattern::OnePattern);
    request.Placement = call.Placement;
    request.Pages = call.Pages;
    request.AllowBreakingSignature = call.AllowBreakingSignature;
    request.AllowOverwrite = call.Overwrite;
    if (call.Batch.isEmpty()) {
        request.Input = call.Input;
        request.Output = call.Out;
        // On the single path the output is written by StampPdfFile itself, not through
        // TBatchFiles.
        const TStampReport report = StampPdfFile(request);
        out << request.Output << '\n';
        TellRepairs(request, report, err);
        return 0;
    }
    const QList<StampJob> jobs = PlanStampBatch(call);
    TBatchFiles batch;
    try {
        for (const StampJob& job : jobs) {
            request.Input = job.Input;
            request.Output = job.Output;
            TStampReport report;
            // StampedPdfBytes fills report before TellRepairs reads it, and the bytes only reach
            // their file at Commit.
            batch.Write(job.Output, StampedPdfBytes(request, report));
            out << job.Output << '\n';
            TellRepairs(request, report, err);
        }
    } catch (...) {
        // The documents stamped before the failure are kept, as they would be one by one.
        try {
            batch.Commit();
        } catch (const OrvanError&) {
            // The first failure is the one to report.
        }
        // A bare throw rethrows the same exception, so RunCli still maps it to its own status: 1
        // for UsageError or StampRefusedError, 2 for OrvanError.
        throw;
    }
    batch.Commit();
    return 0;
}

}  // namespace orvan::cli
