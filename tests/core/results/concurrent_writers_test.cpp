// Thirty students finishing questions at once into one folder, each a process of its own, some of
// them killed at any moment: every file is whole, and every question a writer had written is in it.

#include "results/results_file.h"
#include "results/results_format.h"

#include "temp_folder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <random>
#include <set>
#include <thread>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr int Writers = 30;
constexpr int QuestionsEach = 20;

std::string StudentName(int writer) { return "Student " + std::to_string(writer) + ", \"class\"\t7"; }

TQuestionRecord QuestionOf(int writer, int question) {
    TQuestionRecord q;
    q.Type = question % 5;
    q.Question = "Q" + std::to_string(writer) + "." + std::to_string(question) + "\nAgNO3(aq) + NaCl(aq) ->";
    q.Correct = "Ag+ + Cl- -> AgCl";
    q.FirstPoints = question % 4;
    q.FinalPoints = 3;
    q.Seconds = question;
    return q;
}

// The writer: waits for the start, makes its file, tells its path, then after each question
// written tells its count, on out.
[[noreturn]] void RunWriter(int writer, const fs::path& folder, int start, int out, unsigned seed) {
    char go = 0;
    if (::read(start, &go, 1) != 0)
        _exit(3);
    TQuizRecord quiz;
    quiz.Name = StudentName(writer);
    quiz.Start = "2027-01-02T14:50:07+01:00";
    TResultsFile file(quiz);
    if (!file.Create(folder, false).Sound)
        _exit(1);
    const std::string path = file.Path() + "\n";
    if (::write(out, path.data(), path.size()) != static_cast<ssize_t>(path.size()))
        _exit(2);
    std::minstd_rand random(seed);
    for (int question = 0; question < QuestionsEach; ++question) {
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 1000));
        if (!file.Add(QuestionOf(writer, question)).Sound)
            _exit(1);
        const char mark = 'q';
        if (::write(out, &mark, 1) != 1)
            _exit(2);
    }
    _exit(0);
}

using TClock = std::chrono::steady_clock;
constexpr int NoKill = -2;

struct TWriterProcess {
    pid_t Pid = -1;
    int Out = -1;
    std::string Told; // the path line, then one mark a question
    int KillAt = NoKill;
    std::chrono::microseconds KillDelay{};
    TClock::time_point Reached; // when it told KillAt
    bool Killed = false;
};

} // namespace

TEST(ConcurrentWritersTest, KillsLeaveEveryFileWholeAndEveryWrittenQuestionInIt) {
    const unsigned seed = std::random_device()();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    TTempFolder folder;
    int start[2];
    ASSERT_EQ(::pipe(start), 0);
    std::vector<TWriterProcess> writers(Writers);
    for (int w = 0; w < Writers; ++w) {
        int out[2];
        ASSERT_EQ(::pipe(out), 0);
        const unsigned childSeed = static_cast<unsigned>(random());
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::close(start[1]);
            ::close(out[0]);
            RunWriter(w, folder.Path, start[0], out[1], childSeed);
        }
        ::close(out[1]);
        writers[static_cast<std::size_t>(w)].Pid = pid;
        writers[static_cast<std::size_t>(w)].Out = out[0];
    }
    ::close(start[0]);
    // A third of the writers are killed, each once it has told a count of questions of its own
    // (-1: before its file), after a delay that lands the kill anywhere in what it does next.
    for (std::size_t w = 0; w < writers.size(); w += 3) {
        TWriterProcess& victim = writers[w + random() % 3];
        victim.KillAt = static_cast<int>(random() % (QuestionsEach + 1)) - 1;
        victim.KillDelay = std::chrono::microseconds(random() % 3000);
    }
    ::close(start[1]); // every writer starts at once
    for (std::size_t open = writers.size(); open > 0;) {
        std::vector<pollfd> fds;
        for (const TWriterProcess& writer : writers)
            if (writer.Out >= 0)
                fds.push_back({writer.Out, POLLIN, 0});
        ::poll(fds.data(), fds.size(), 1);
        const auto now = std::chrono::steady_clock::now();
        for (TWriterProcess& writer : writers) {
            for (const pollfd& fd : fds) {
                if (fd.fd != writer.Out || fd.revents == 0)
                    continue;
                char bytes[512];
                const ssize_t n = ::read(writer.Out, bytes, sizeof bytes);
                if (n > 0) {
                    writer.Told.append(bytes, static_cast<std::size_t>(n));
                } else {
                    ::close(writer.Out);
                    writer.Out = -1;
                    --open;
                }
            }
            const std::size_t line = writer.Told.find('\n');
            const int count =
                line == std::string::npos ? -1 : static_cast<int>(writer.Told.size() - line - 1);
            if (writer.KillAt != NoKill && count >= writer.KillAt && writer.Reached == TClock::time_point())
                writer.Reached = now;
            if (writer.Reached != TClock::time_point() && !writer.Killed &&
                now >= writer.Reached + writer.KillDelay)
                writer.Killed = ::kill(writer.Pid, SIGKILL) == 0;
        }
    }
    std::set<std::string> told; // the paths the writers told
    for (std::size_t w = 0; w < writers.size(); ++w) {
        TWriterProcess& writer = writers[w];
        int status = 0;
        ASSERT_EQ(::waitpid(writer.Pid, &status, 0), writer.Pid);
        const bool ended = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        EXPECT_TRUE(ended || (WIFSIGNALED(status) && writer.Killed))
            << "writer " << w << " status " << status;
        const std::size_t line = writer.Told.find('\n');
        if (line == std::string::npos) {
            EXPECT_TRUE(writer.Killed) << "writer " << w << " told no file";
            continue;
        }
        const std::string path = writer.Told.substr(0, line);
        const std::size_t written = writer.Told.size() - line - 1;
        told.insert(path);
        TQuizRecord quiz;
        std::string reason;
        ASSERT_TRUE(ParseResults(ReadFileText(path), quiz, reason)) << path << ": " << reason;
        // A kill after the rename and before the mark leaves one question more than was told.
        EXPECT_GE(quiz.Questions.size(), written) << path;
        EXPECT_LE(quiz.Questions.size(), written + (writer.Killed ? 1 : 0)) << path;
        EXPECT_EQ(quiz.Name, StudentName(static_cast<int>(w)));
        for (std::size_t q = 0; q < quiz.Questions.size(); ++q)
            EXPECT_EQ(quiz.Questions[q], QuestionOf(static_cast<int>(w), static_cast<int>(q))) << path;
        if (!writer.Killed) {
            EXPECT_EQ(quiz.Questions.size(), static_cast<std::size_t>(QuestionsEach)) << path;
        }
    }
    // Every other results file was made by a writer killed before it told its path: whole, and
    // with no question.
    for (const auto& entry : fs::directory_iterator(folder.Path)) {
        const std::string name = entry.path().filename().string();
        if (!name.ends_with(ResultsExtension) || told.contains(entry.path().string()))
            continue;
        TQuizRecord quiz;
        std::string reason;
        EXPECT_TRUE(ParseResults(ReadFileText(entry.path().string()), quiz, reason))
            << name << ": " << reason;
        EXPECT_TRUE(quiz.Questions.empty()) << name;
    }
    std::size_t killed = 0;
    for (const TWriterProcess& writer : writers)
        killed += writer.Killed ? 1 : 0;
    EXPECT_GT(killed, 0U);
}
