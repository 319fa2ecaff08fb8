#include "cli/cli_run.h"

#include "cli/batch_names.h"
#include "cli/cli_call.h"
#include "cli/cli_help.h"
#include "cli/cli_stamp.h"
#include "cli/design_fields.h"
#include "cli/usage_error.h"
#include "library/library_commands.h"
#include "library/library_context.h"
#include "library/library_file.h"
#include "library/seal_record.h"
#include "library/seal_record_io.h"
#include "model/bounded_read.h"
#include "model/char_box_options.h"
#include "model/data_folder.h"
#include "model/font_lists.h"
#include "model/ini_file.h"
#include "model/orvan_error.h"
#include "model/sjis.h"
#include "model/system_reason.h"
#include "output/batch_files.h"
#include "output/export_name.h"
#include "output/export_scaled.h"
#include "output/export_seal.h"
#include "model/seal_size.h"
#include "output/output_options.h"
#include "render/settings_cache.h"
#include "render/font_enumeration.h"
#include "render/missing_face.h"
#include "render/screen_dpi.h"
#include "render/seal_render.h"
#include "render/text_fit_notice.h"
#include "orvan_version.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImage>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <optional>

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

TEditorState LoadSource(const CliCall& call, const TLibraryContext& context) {
    TEditorState state;
    SetDefaults(state, FirstFace(context.Fonts.Full), FirstFace(context.Fonts.Half));
    int number = -1;
    switch (call.Source) {
        case SourceKind::New: return state;
        case SourceKind::Last: break;
        case SourceKind::Record:
            number = call.RecordNumber;
            if (number >= LibraryRecordCount(call.Dir))
                throw UsageError(
                    QCoreApplication::translate("CliRun", "レコード %1 はありません").arg(number));
            break;
        case SourceKind::Name: {
            const auto found = FindRecordByName(call.Dir, ToSjisOrWrongCall(call.RecordName));
            if (!found)
                throw UsageError(
                    QCoreApplication::translate("CliRun", "「%1」という登録名はありません")
                        .arg(call.RecordName));
            number = *found;
            break;
        }
    }
    const auto record =
        number == -1 ? LoadLastState(call.Dir) : LoadLibraryRecord(call.Dir, number);
    if (!record)
        //: %1 is the path of the library or last-state file.
        throw UsageError(QCoreApplication::translate("CliRun", "%1 がありません")
                             .arg(number == -1 ? LastStatePath(call.Dir) : LibraryPath(call.Dir)));
    ApplySealRecord(context, state, *record);
    state.EditingNr = number;
    return state;
}

// The --set values in their order, then --size-mm: the seal's outer size, the diameters
// that paint it with the frame width the sets left (different ones turn MatchDiameter off).
void ApplySets(const CliCall& call, TSealDesign& design, const TFontLists& fonts) {
    for (const auto& [field, value] : call.Sets) SetField(design, field, value, fonts);
    if (call.SizeMm.isEmpty()) return;
    const std::optional<TSizeMm> size = ParseSizeMm(call.SizeMm);
    if (!size)
        throw UsageError(QCoreApplication::translate("CliRun", "--size-mm が正しくありません: %1")
                             .arg(call.SizeMm));
    const TDiameterChoice d = DiametersForSize(*size, ScreenLogicalDpi(), design.FrameWidth);
    if (!d.Refusal.isEmpty())
        throw UsageError(QStringLiteral("--size-mm %1: %2").arg(call.SizeMm, d.Refusal));
    if (d.Vertical != d.Horizontal) SetField(design, QStringLiteral("MatchDiameter"), "0", fonts);
    SetField(design, QStringLiteral("DiameterV"), QString::number(d.Vertical), fonts);
    SetField(design, QStringLiteral("DiameterH"), QString::number(d.Horizontal), fonts);
}

// The date fields that cannot be read, each told once for the whole command.
class DateFieldNotice {
public:
    void Check(const TSealDesign& design) {
        const TDateSubstitution s =
            SubstituteDateFields(design.Lines, design.StampDate.value_or(Today()));
        for (const std::string& field : s.Unreadable)
            if (std::find(fields_.begin(), fields_.end(), field) == fields_.end())
                fields_.push_back(field);
    }
    void Tell(QTextStream& err) const {
        if (!fields_.empty())
            err << "orvan-cli: " << UnreadableFieldsMessage(fields_).replace('\n', ' ') << '\n';
    }

private:
    std::vector<std::string> fields_;
};

// The output asked for: --type, else the extension of --out.
TScaledOutput ChosenOutput(const CliCall& call) {
    std::optional<TOutputKind> kind =
        call.Type.isEmpty() ? OutputKindForFile(call.Out) : OutputKindByName(call.Type);
    if (!kind)
        throw UsageError(
            QCoreApplication::translate("CliRun",
                                        "--type を指定するか、拡張子を .bmp, .png, .svg, .pdf の"
                                        "どれかにしてください: %1")
                .arg(call.Out));
    return {*kind, call.Dpi, call.Antialias, call.Look};
}

// One line per unit: line, unit, text, measured width and height, box (and, for a glyph
// turned round a ring, its centre and turn in degrees clockwise); before them a line per
// circle the shape draws inside its frame: "circle", its rectangle and pen width.
void PrintLayout(const TRenderResult& r, QTextStream& out) {
    for (const TInnerCircle& c : r.InnerCircles)
        out << "circle\t" << c.Rect.Left << '\t' << c.Rect.Top << '\t' << c.Rect.Right << '\t'
            << c.Rect.Bottom << '\t' << c.Pen << '\n';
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
                if (i < r.GlyphTurns.size() && j < r.GlyphTurns[i].size()) {
                    const TGlyphTurn& t = r.GlyphTurns[i][j];
                    out << '\t' << QString::number(t.CentreX, 'f', 2) << '\t'
                        << QString::number(t.CentreY, 'f', 2) << '\t'
                        << QString::number(t.Degrees, 'f', 2);
                }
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
    std::optional<TCalendarDate> Date;  // the line's own date
};

// Far beyond any real list of names, and beyond any real seal's text: the text box
// layout of a line takes time with its length.
constexpr std::int64_t kBatchMaxBytes = 16 * 1024 * 1024;
constexpr qsizetype kBatchLineMaxChars = 1000;

// The longest file name the output folder takes, in bytes.
long NameMax(const QString& path) {
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    const long max = ::pathconf(folder.constData(), _PC_NAME_MAX);
    return max > 0 ? max : 255;
}

// Checks every line and every final output name before anything is written: names are
// compared after the extension is forced, as the bytes the file system gets.
QList<BatchJob> PlanBatch(const CliCall& call, const QString& extension) {
    if (!call.Out.contains("{n}") && !call.Out.contains("{text}"))
        throw UsageError(QCoreApplication::translate(
            "CliRun", "--batch では --out に {n} か {text} を含めてください"));
    const TBoundedRead read = ReadBoundedFile(call.Batch, kBatchMaxBytes);
    if (read.Missing)
        throw OrvanError(
            WithReason(QCoreApplication::translate("CliRun", "%1 を読み込めません").arg(call.Batch),
                       QCoreApplication::translate("CliRun", "ファイルが見つかりません。")));
    if (!read.Problem.isEmpty()) throw OrvanError(read.Problem);
    QList<BatchJob> jobs;
    QHash<QByteArray, int> lineOfName;
    const QString text = QString::fromUtf8(read.Bytes.data(), qsizetype(read.Bytes.size()));
    for (const BatchLine& line : BatchLines(text)) {
        if (line.Text.size() > kBatchLineMaxChars)
            //: %1 is the batch file, %2 a line number, %3 the most characters a line may have.
            throw UsageError(
                QCoreApplication::translate("CliRun", "%1 の %2 行目が長すぎます（%3 文字まで）")
                    .arg(call.Batch, QString::number(line.Number),
                         QString::number(kBatchLineMaxChars)));
        const BatchLineParts parts = SplitBatchLine(line.Text);
        BatchJob job{UnescapeLines(parts.Text),
                     ForceExtensionTo(BatchOutputPath(call.Out, line.Number, parts.Text), extension),
                     std::nullopt};
        if (!parts.DateText.isEmpty()) {
            job.Date = ParseDate(parts.DateText);
            if (!job.Date)
                //: %1 is the batch file, %2 a line number, %3 the date text of that line.
                throw UsageError(
                    QCoreApplication::translate(
                        "CliRun", "%1 の %2 行目の日付が正しくありません（YYYY-MM-DD）: %3")
                        .arg(call.Batch, QString::number(line.Number), parts.DateText));
        }
        const QByteArray name = QFile::encodeName(QFileInfo(job.Path).fileName());
        if (name.size() > NameMax(job.Path))
            //: %1 is a line number of the batch file, %2 the length of the file name in bytes, %3
            //: the output path.
            throw UsageError(QCoreApplication::translate(
                                 "CliRun", "%1 行目の出力ファイル名が長すぎます（%2 バイト）: %3")
                                 .arg(line.Number)
                                 .arg(name.size())
                                 .arg(job.Path));
        const QByteArray key = QFile::encodeName(QDir::cleanPath(QFileInfo(job.Path).absoluteFilePath()));
        if (const auto it = lineOfName.constFind(key); it != lineOfName.constEnd())
            //: %1 and %2 are line numbers of the batch file, %3 the output path both would write.
            throw UsageError(QCoreApplication::translate(
                                 "CliRun", "出力ファイル名が重なります（%1 行目と %2 行目）: %3")
                                 .arg(*it)
                                 .arg(line.Number)
                                 .arg(job.Path));
        lineOfName.insert(key, line.Number);
        jobs.append(job);
    }
    return jobs;
}

// The folder of the files must be one we can read, and the library in it (when there is
// one) a regular file: otherwise a list would show an unreachable library as empty.
void CheckFolder(const QString& dir) {
    const QByteArray name = QFile::encodeName(dir);
    const QString cannotOpen = QCoreApplication::translate("CliRun", "フォルダー %1 を開けません")
                                   .arg(QDir::toNativeSeparators(dir));
    struct stat st {};
    if (::stat(name.constData(), &st) != 0) throw OrvanError(WithReason(cannotOpen, SystemReason(errno)));
    if (!S_ISDIR(st.st_mode))
        throw OrvanError(WithReason(
            cannotOpen, QCoreApplication::translate("CliRun", "フォルダーではありません。")));
    if (::faccessat(AT_FDCWD, name.constData(), R_OK | X_OK, AT_EACCESS) != 0)
        throw OrvanError(WithReason(cannotOpen, SystemReason(errno)));
    const QString library = LibraryPath(dir);
    if (::stat(QFile::encodeName(library).constData(), &st) == 0 && !S_ISREG(st.st_mode))
        throw OrvanError(WithReason(
            QCoreApplication::translate("CliRun", "%1 を開けません")
                .arg(QDir::toNativeSeparators(library)),
            S_ISDIR(st.st_mode)
                ? SystemReason(EISDIR)
                : QCoreApplication::translate("CliRun", "通常のファイルではありません。")));
}

// A settings file that is there but cannot be read leaves the defaults in effect; the
// user hears of it, and the command goes on.
void WarnAboutSettings(const CliCall& call, QTextStream& err) {
    const QString problem = IniFileProblem(SettingsPath(call.Dir));
    if (!problem.isEmpty())
        //: %1 is why the settings file cannot be read (its name and the reason).
        err << "orvan-cli: "
            << QCoreApplication::translate("CliRun", "%1（既定の値を使います）")
                   .arg(QString(problem).replace('\n', ": "))
            << '\n';
}

// checkFolder: whether the folder must be there (CheckFolder) before anything else.
int Run(const CliCall& call, bool checkFolder, QTextStream& out, QTextStream& err) {
    if (call.Command == "help") {
        out << HelpText();
        return 0;
    }
    if (call.Command == "version") {
        out << "orvan-cli " << ORVAN_VERSION << '\n';
        return 0;
    }
    if (call.Command == "where") {
        out << "orvan.ini\t" << SettingsPath(call.Dir) << '\n'
            << "orvan.dat\t" << LibraryPath(call.Dir) << '\n'
            << "last.dat\t" << LastStatePath(call.Dir) << '\n';
        return 0;
    }
    // A folder the user named must be there; the user's own folders are made when something
    // is first written into them.
    if (checkFolder)
        CheckFolder(call.Dir);
    else if (call.Command == "save" || call.Command == "delete")
        CreateDataFolders(call.Dir);
    const TFontLists fonts = BuildFontLists();
    const TLibraryContext context = QuietContext(call.Dir, fonts);

    if (call.Command == "fonts") {
        for (const auto& f : fonts.Full) out << "full\t" << FromSjis(f) << '\n';
        for (const auto& f : fonts.Half) out << "half\t" << FromSjis(f) << '\n';
        return 0;
    }
    if (call.Command == "list") {
        const auto names = LibraryNames(call.Dir);
        for (std::size_t n = 0; n < names.size(); ++n) out << n << '\t' << ControlsEscaped(FromSjis(names[n])) << '\n';
        return 0;
    }
    if (call.Command == "delete") {
        TEditorState unused;
        if (!DeleteRecordByName(call.Dir, ToSjisOrWrongCall(call.Name), unused))
            throw UsageError(QCoreApplication::translate("CliRun", "「%1」という登録名はありません")
                                 .arg(call.Name));
        return 0;
    }

    if (call.Command != "show") WarnAboutSettings(call, err);
    TEditorState state = LoadSource(call, context);
    ApplySets(call, state.Design, fonts);
    if (call.Date) state.Design.StampDate = call.Date;
    DateFieldNotice notice;

    if (call.Command == "show") {
        for (const QString& name : FieldNames())
            out << name << '=' << FormatField(state.Design, name) << '\n';
        return 0;
    }

    if (call.Command == "stamp") {
        notice.Check(state.Design);
        RunStamp(call, state.Design, out, err);
        notice.Tell(err);
        return 0;
    }

    QImage seal;
    if (call.Command == "layout") {
        const TRenderResult laid = RenderSeal(seal, state.Design, CurrentCharBoxOptions(call.Dir));
        PrintLayout(laid, out);
        if (const QString fit = TextFitNotice(laid.Fit); !fit.isEmpty()) err << fit << '\n';
        notice.Check(state.Design);
        notice.Tell(err);
        return 0;
    }
    if (call.Command == "save") {
        const std::string name = ToSjisOrWrongCall(call.Name);
        const std::string stored = StoredRecordName(name);
        RenderSeal(seal, state.Design, CurrentCharBoxOptions(call.Dir));
        const int number = WriteNamedRecord(call.Dir, state, seal, stored, true);
        if (stored != name) err << "orvan-cli: " << StoredNameMessage(stored) << '\n';
        notice.Check(state.Design);
        notice.Tell(err);
        out << number << '\t' << FromSjis(stored) << '\n';
        return 0;
    }

    // render
    const TScaledOutput output = ChosenOutput(call);
    const QString extension = OutputExtension(output.Kind);
    QList<BatchJob> jobs;
    if (call.Batch.isEmpty())
        jobs.append({state.Design.Lines, ForceExtensionTo(call.Out, extension), std::nullopt});
    else jobs = PlanBatch(call, extension);
    // A batch's files reach the disk together at its end; each file still appears whole.
    std::optional<TBatchFiles> batch;
    if (!call.Batch.isEmpty()) batch.emplace();
    try {
        for (const BatchJob& job : jobs) {
            TSealDesign design = state.Design;
            design.Lines = job.Lines;
            if (job.Date) design.StampDate = job.Date;
            notice.Check(design);
            // The export dialog's own outputs are written byte for byte as it writes them.
            if (IsScreenPixelOutput(output)) {
                RenderSeal(seal, design, CurrentCharBoxOptions(call.Dir));
                if (batch) ExportSeal(seal, design, job.Path, output.Kind, *batch);
                else ExportSeal(seal, design, job.Path, output.Kind);
            } else if (batch) {
                ExportSealScaled(design, call.Dir, job.Path, output, *batch);
            } else {
                ExportSealScaled(design, call.Dir, job.Path, output);
            }
            out << job.Path << '\n';
        }
    } catch (...) {
        // The files written before the failure are kept, as they would be one by one.
        if (batch) {
            try {
                batch->Commit();
            } catch (const OrvanError&) {
                // The first failure is the one to report.
            }
        }
        throw;
    }
    if (batch) batch->Commit();
    notice.Tell(err);
    return 0;
}

}  // namespace

int RunCli(const QStringList& args, const QString& defaultDir, QTextStream& out, QTextStream& err) {
    try {
        const CliCall call = ParseCliCall(args, defaultDir);
        // A folder given with --dir must be there; the default one only where something
        // of its name is (a first run may find none yet).
        return Run(call, call.Dir != defaultDir || QFileInfo::exists(defaultDir), out, err);
    } catch (const UsageError& e) {
        err << "orvan-cli: " << QString(e.message()).replace('\n', ' ') << '\n';
        return 1;
    } catch (const MissingFaceError& e) {
        err << "orvan-cli: " << MissingFaceMessage(e.message(), BuildFontLists()) << '\n';
        return kMissingFaceStatus;
    } catch (const StampRefusedError& e) {
        // The document could be read, but the call does not fit it.
        err << "orvan-cli: "
            << WithStampRefusalHint(QString(e.message()).replace('\n', ": "), e.reason()) << '\n';
        return 1;
    } catch (const OrvanError& e) {
        err << "orvan-cli: " << QString(e.message()).replace('\n', ": ") << '\n';
        return 2;
    }
}

}  // namespace orvan::cli
