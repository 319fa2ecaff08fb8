#include "cli/cli_run.h"

#include "cli/batch_names.h"
#include "cli/cli_call.h"
#include "cli/design_fields.h"
#include "cli/usage_error.h"
#include "library/library_context.h"
#include "library/library_file.h"
#include "library/seal_record_io.h"
#include "model/font_lists.h"
#include "model/orvan_error.h"
#include "model/sjis.h"
#include "output/export_name.h"
#include "output/export_seal.h"
#include "render/font_enumeration.h"
#include "render/seal_render.h"

#include <QFile>
#include <QImage>
#include <QSet>

namespace orvan::cli {
namespace {

// The library operations ask nothing on the command line: every question is answered Yes
// (save overwrites) and messages are not shown.
TLibraryContext QuietContext(const QString& folder, const TFontLists& fonts) {
    TLibraryUi ui;
    ui.AskYesNo = [](const QString&) { return true; };
    ui.Inform = [](const QString&) {};
    ui.BrowseName = [](const QString&) { return std::optional<std::string>(); };
    return TLibraryContext{folder, fonts, ui};
}

std::string ToSjisOrWrongCall(const QString& text) {
    try {
        return ToSjis(text);
    } catch (const OrvanError& e) {
        throw UsageError(e.message());
    }
}

TEditorState LoadSource(const TCliCall& call, const TLibraryContext& context) {
    TEditorState state;
    SetDefaults(state, FirstFace(context.Fonts.Full), FirstFace(context.Fonts.Half));
    int number = -1;
    switch (call.Source) {
        case SourceKind::New: return state;
        case SourceKind::Last:
            if (!QFile::exists(LastStatePath(call.Dir)))
                throw UsageError(QStringLiteral("%1 がありません").arg(LastStatePath(call.Dir)));
            break;
        case SourceKind::Record:
            number = call.RecordNumber;
            if (number >= LibraryRecordCount(call.Dir))
                throw UsageError(QStringLiteral("レコード %1 はありません").arg(number));
            break;
        case SourceKind::Name: {
            const auto found = FindRecordByName(call.Dir, ToSjisOrWrongCall(call.RecordName));
            if (!found)
                throw UsageError(QStringLiteral("「%1」という登録名はありません").arg(call.RecordName));
            number = *found;
            break;
        }
    }
    const auto record = LoadSealRecord(call.Dir, number);
    if (!record) throw UsageError(QStringLiteral("%1 がありません").arg(LibraryPath(call.Dir)));
    ApplySealRecord(context, state, *record);
    state.EditingNr = number;
    return state;
}

void ApplySets(const TCliCall& call, TSealDesign& design, const TFontLists& fonts) {
    for (const auto& [field, value] : call.Sets) SetField(design, field, value, fonts);
}

int FileTypeIndex(const TCliCall& call, const QString& out) {
    if (call.Type == "bmp") return 1;
    if (call.Type == "png") return 2;
    if (call.Type == "png-transparent") return 3;
    if (out.endsWith(".bmp", Qt::CaseInsensitive)) return 1;
    if (out.endsWith(".png", Qt::CaseInsensitive)) return 2;
    throw UsageError(QStringLiteral("--type を指定するか、拡張子を .bmp か .png にしてください: %1").arg(out));
}

void PrintLayout(const TRenderResult& r, QTextStream& out) {
    for (std::size_t i = 0; i < r.GlyphUnits.size(); ++i) {
        const auto& units = r.GlyphUnits[i];
        const auto* boxes = i < r.GlyphBoxes.size() ? &r.GlyphBoxes[i] : nullptr;
        for (std::size_t j = 0; j < units.size(); ++j) {
            const auto& u = units[j];
            out << i << '\t' << j << '\t' << FromSjis(u.Text) << '\t' << u.MeasuredWidth << '\t'
                << u.MeasuredHeight;
            if (boxes && j < boxes->size()) {
                const auto& b = (*boxes)[j];
                out << '\t' << b.Left << '\t' << b.Top << '\t' << b.Right << '\t' << b.Bottom;
            } else {
                out << "\t-\t-\t-\t-";  // the text had nothing to lay out
            }
            out << '\n';
        }
    }
}

struct BatchJob {
    std::string Lines;
    QString Path;
};

// Checks every line and every output name before anything is written.
QList<BatchJob> PlanBatch(const TCliCall& call) {
    if (!call.Out.contains("{n}") && !call.Out.contains("{text}"))
        throw UsageError(QStringLiteral("--batch では --out に {n} か {text} を含めてください"));
    QFile f(call.Batch);
    if (!f.open(QIODevice::ReadOnly))
        throw OrvanError(WithReason(QStringLiteral("%1 を読み込めません").arg(call.Batch), f.errorString()));
    QList<BatchJob> jobs;
    QSet<QString> paths;
    for (const BatchLine& line : BatchLines(QString::fromUtf8(f.readAll()))) {
        BatchJob job{UnescapeLines(line.Text), BatchOutputPath(call.Out, line.Number, line.Text)};
        if (paths.contains(job.Path))
            throw UsageError(QStringLiteral("出力ファイル名が重なります: %1").arg(job.Path));
        paths.insert(job.Path);
        jobs.append(job);
    }
    return jobs;
}

int Run(const TCliCall& call, QTextStream& out) {
    const TFontLists fonts = BuildFontLists();
    const TLibraryContext context = QuietContext(call.Dir, fonts);

    if (call.Command == "fonts") {
        for (const auto& f : fonts.Full) out << "full\t" << FromSjis(f) << '\n';
        for (const auto& f : fonts.Half) out << "half\t" << FromSjis(f) << '\n';
        return 0;
    }
    if (call.Command == "list") {
        const auto names = LibraryNames(call.Dir);
        for (std::size_t n = 0; n < names.size(); ++n) out << n << '\t' << FromSjis(names[n]) << '\n';
        return 0;
    }
    if (call.Command == "delete") {
        const auto found = FindRecordByName(call.Dir, ToSjisOrWrongCall(call.Name));
        if (!found) throw UsageError(QStringLiteral("「%1」という登録名はありません").arg(call.Name));
        TEditorState unused;
        DeleteLibraryRecord(call.Dir, *found, unused);
        return 0;
    }

    TEditorState state = LoadSource(call, context);
    ApplySets(call, state.Design, fonts);

    if (call.Command == "show") {
        for (const QString& name : FieldNames())
            out << name << '=' << FormatField(state.Design, name) << '\n';
        return 0;
    }

    QImage seal;
    if (call.Command == "layout") {
        PrintLayout(RenderSeal(seal, state.Design, call.Dir), out);
        return 0;
    }
    if (call.Command == "save") {
        const std::string name = ToSjisOrWrongCall(call.Name);
        RenderSeal(seal, state.Design, call.Dir);
        const int number = FindRecordByName(call.Dir, name).value_or(LibraryRecordCount(call.Dir));
        WriteSealRecord(context, state, seal, number, name);
        out << number << '\t' << call.Name << '\n';
        return 0;
    }

    // render
    const int type = FileTypeIndex(call, call.Out);
    QList<BatchJob> jobs;
    if (call.Batch.isEmpty()) jobs.append({state.Design.Lines, call.Out});
    else jobs = PlanBatch(call);
    for (const BatchJob& job : jobs) {
        TSealDesign design = state.Design;
        design.Lines = job.Lines;
        RenderSeal(seal, design, call.Dir);
        const QString path = ForceExtension(job.Path, type);
        ExportSeal(seal, design, path, type);
        out << path << '\n';
    }
    return 0;
}

}  // namespace

int RunCli(const QStringList& args, const QString& defaultDir, QTextStream& out, QTextStream& err) {
    try {
        return Run(ParseCliCall(args, defaultDir), out);
    } catch (const UsageError& e) {
        err << "orvan-cli: " << QString(e.message()).replace('\n', ' ') << '\n';
        return 1;
    } catch (const OrvanError& e) {
        err << "orvan-cli: " << QString(e.message()).replace('\n', ": ") << '\n';
        return 2;
    }
}

}  // namespace orvan::cli
