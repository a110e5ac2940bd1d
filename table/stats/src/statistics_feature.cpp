/*
 * Records each decided hand in the statistics store, shows the player's median in Game Information
 * and opens the statistics dialog on command. Install connects HandDecided to Record and hands
 * MedianNote to the host; both reach the store through LoadStore, which resolves the store's
 * library once. The dialog's maker is resolved the same way through Factory. A file the store sets
 * aside becomes a pending notice, shown only when the table is at rest.
 */
#include "zx/table/statistics_feature.h"

#include <zx/scores/game_record.h>
#include <zx/ui/dialogseam.h>

#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QLibrary>
#include <QLocale>
#include <QLoggingCategory>
#include <QTimer>

Q_LOGGING_CATEGORY(lcStatsFeature, "zx.table.stats")

namespace zx::table {

stats::THandRow DecidedHandRow(const TTableModel& model, int answer, bool won, int grade)
{
    const scores::TGameScoreMng& scores = model.Scores();
    const scores::TGameHeader& header = scores.Header();
    stats::THandRow row;
    row.PlayedAt = QDateTime::currentDateTimeUtc();
    row.GameType = scores.GameType();
    row.Player = QString::fromStdString(scores.PlayerName());
    if (header.Puzzles > 0) {
        // The cards come from the last puzzle of the game's score record; with no puzzle yet they
        // stay as the row's default.
        const scores::TPuzzleRecord record = scores.GetPuzzle(header.Puzzles - 1);
        for (int i = 0; i < 4; ++i) row.Cards[i] = record.Cards[i];
    }
    row.Grade = grade;
    row.Seconds = model.HandSeconds();
    row.Answer = static_cast<stats::TAnswerKind>(answer);
    row.Won = won;
    row.Hints = model.HintsUsed();
    row.Practice = scores::IsSolvableOnly(header);
    return row;
}

TStatisticsFeature::TStatisticsFeature(std::filesystem::path file, TCreateStatisticsDialog factory)
    : FFile(file.empty() ? stats::StatsFilePath() : std::move(file))
    , FFactory(factory)
    , FFactoryTried(factory != nullptr)
{
}

TStatisticsFeature::~TStatisticsFeature() = default;

void TStatisticsFeature::Install(TFeatureContext& context)
{
    FHost = &context.Host;
    FModel = &context.Model;
    connect(FModel, &TTableModel::HandDecided, this, &TStatisticsFeature::Record);
    FHost->SetGameInfoNote([this] { return MedianNote(); });
}

void TStatisticsFeature::Record(int answer, bool won)
{
    if (FModel->TutorialRunning()) return;
    // A hand whose grade cannot be found is still recorded, with grade 0.
    int grade = 0;
    try {
        grade = FModel->Grades().GradeOf(FModel->SolutionSetId());
    } catch (const std::exception& e) {
        qCWarning(lcStatsFeature) << "no grade for the hand:" << e.what();
    }
    if (stats::IStatsStore* store = LoadStore()) store->Record(DecidedHandRow(*FModel, answer, won, grade));
}

stats::IStatsStore* TStatisticsFeature::LoadStore()
{
    // Only one attempt is made: a missing library is remembered, so later hands get null without
    // searching again.
    if (FStore || FStoreTried) return FStore.get();
    FStoreTried = true;
    const auto create = reinterpret_cast<stats::TCreateStatsStore>(
        ResolveInLibraryDir(stats::StatsStoreLibrary, stats::StatsStoreFactory));
    if (!create) return nullptr;
    FStore.reset(create(FFile));
    // The store reports a moved-aside file through this callback, which turns it into a pending
    // notice.
    if (FStore)
        FStore->OnFileSetAside = [this](const QString& from, const QString& to) { Notify(SetAsideText(from, to)); };
    return FStore.get();
}

void* TStatisticsFeature::ResolveInLibraryDir(const char* name, const char* symbol) const
{
    // An empty host directory falls back to a fixed path relative to the application's directory.
    const QString dir = FHost->LibraryDir().isEmpty()
        ? QCoreApplication::applicationDirPath() + QStringLiteral("/../lib/zentorix")
        : FHost->LibraryDir();
    // The library stays loaded: what it made may outlive this call.
    QLibrary library(QDir(dir).absoluteFilePath(QString::fromLatin1(name)));
    // Resolving loads the library; a missing symbol is logged with the loader's error and returned
    // as null.
    void* found = reinterpret_cast<void*>(library.resolve(symbol));
    if (!found) qCWarning(lcStatsFeature) << "no" << name << ":" << library.errorString();
    return found;
}

void TStatisticsFeature::Notify(const QString& text)
{
    FPendingNotice = text;
    ShowPendingNotice();
}

void TStatisticsFeature::ShowPendingNotice()
{
    if (FPendingNotice.isEmpty() || !FHost) return;
    // Never inside a deal, a swap or the outcome's wait: the box would stop
    // them halfway. It waits for a hand open to play or a table at rest.
    if (FModel->Dealing() || FModel->Swapping() || (FModel->Running() && !FModel->HandOpen())) {
        // Retries every 250 ms until the table allows it; the text stays pending meanwhile.
        QTimer::singleShot(250, this, &TStatisticsFeature::ShowPendingNotice);
        return;
    }
    // The text is taken out before the box opens, so a timer firing during the box finds nothing
    // to show.
    const QString text = std::exchange(FPendingNotice, QString());
    // The clock is stopped while the box is open, so reading it does not count against the hand's
    // time.
    FModel->SuspendClock();
    ui::ShowMessage(FHost->DialogParent(), text);
    FModel->ResumeClock();
}

QString TStatisticsFeature::MedianNote()
{
    const auto& codes = FModel->Board().CardCodes;
    // All-zero card codes mean no hand is on the table.
    if (std::all_of(codes.begin(), codes.end(), [](int c) { return c == 0; })) return {};
    int grade = 0;
    try {
        grade = FModel->Grades().GradeOf(FModel->SolutionSetId());
    } catch (const std::exception&) {
        return {};
    }
    stats::IStatsStore* store = LoadStore();
    if (!store) return {};
    // Queried by the current player's name; zero hands at that grade gives the "no solved hand
    // yet" line.
    const stats::TGradeMedian median = store->MedianFor(QString::fromStdString(FModel->Scores().PlayerName()), grade);
    if (median.Hands == 0) return tr("Your median, grade %1: no solved hand yet").arg(grade);
    return tr("Your median, grade %1: %2 s").arg(grade).arg(QLocale().toString(median.MedianSeconds, 'f', 1));
}

TCreateStatisticsDialog TStatisticsFeature::Factory()
{
    // Like LoadStore, the view library is looked for once; after a failure each later call returns
    // null.
    if (FFactoryTried) return FFactory;
    FFactoryTried = true;
    FFactory = reinterpret_cast<TCreateStatisticsDialog>(ResolveInLibraryDir(StatisticsViewLibrary, StatisticsViewFactory));
    return FFactory;
}

void TStatisticsFeature::Execute(QAction&, const TFeatureCommand&)
{
    if (!FHost) return;
    // Every hand decided so far is in the file before the dialog reads it.
    if (FStore) FStore->Flush();
    const TCreateStatisticsDialog create = Factory();
    if (!create) {
        ui::ShowError(FHost->DialogParent(),
            tr("The statistics cannot be shown: %1 is missing.")
                .arg(QString::fromLatin1(StatisticsViewLibrary)));
        return;
    }
    TStatisticsHost host;
    host.File = FFile;
    host.Player = QString::fromStdString(FModel->Scores().PlayerName());
    QWidget* parent = FHost->DialogParent();
    // The callbacks capture the parent widget, so the dialog's questions and messages go through
    // the UI dialog seam.
    host.SaveFileName = [parent](const QString& filter, const QString& ext) {
        ui::TFileRequest request;
        request.Filter = filter;
        request.DefaultSuffix = ext;
        return ui::DialogSeam().SaveFileName(parent, request);
    };
    host.Confirm = [parent](const QString& text) {
        return ui::Ask(parent, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
    };
    host.Message = [parent](const QString& text) { ui::ShowMessage(parent, text); };
    // The clock stays stopped while the dialog runs; the dialog is destroyed at the end of the
    // block, before the clock resumes.
    FModel->SuspendClock();
    {
        std::unique_ptr<QDialog> dialog(create(host, FHost->DialogParent()));
        if (dialog) ui::DialogSeam().ExecDialog(*dialog);
    }
    FModel->ResumeClock();
}

} // namespace zx::table
