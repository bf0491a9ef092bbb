// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/parallel/OrderedParts.h"

#include <QRandomGenerator>
#include <QTest>

#include <atomic>
#include <mutex>
#include <new>
#include <thread>
#include <vector>

class TestOrderedParts : public QObject
{
    Q_OBJECT

private slots:
    void everyPartOnceTakenInOrder_data();
    void everyPartOnceTakenInOrder();
    void stopsAndOutOfMemoryEndTheJob_data();
    void stopsAndOutOfMemoryEndTheJob();
    void keepCloseHoldsThreadsBack();
    void callerIsAskedBetweenItsParts();
};

void TestOrderedParts::everyPartOnceTakenInOrder_data()
{
    QTest::addColumn<int>("parts");
    QTest::addColumn<int>("threads");
    QTest::addColumn<int>("callerWorksBeside");
    QTest::addColumn<bool>("keepClose");
    QTest::newRow("one part, one thread") << 1 << 1 << 1 << false;
    QTest::newRow("one part, many threads") << 1 << 8 << 1 << true;
    QTest::newRow("more threads than parts") << 3 << 8 << 1 << false;
    QTest::newRow("check: caller always works") << 40 << 8 << (1 << 30) << false;
    QTest::newRow("conversion: caller takes in beside many") << 40 << 8 << 1 << true;
    QTest::newRow("conversion: two threads") << 17 << 2 << 1 << true;
}

// Whatever thread works which part, each part is worked once, a worker's
// parts come to it in ascending order, and the parts are taken in 1, 2, ...
// on the caller's thread, each after it was worked.
void TestOrderedParts::everyPartOnceTakenInOrder()
{
    QFETCH(int, parts);
    QFETCH(int, threads);
    QFETCH(int, callerWorksBeside);
    QFETCH(bool, keepClose);
    for (int round = 0; round < 20; ++round) {
        std::vector<std::atomic<int>> worked(static_cast<size_t>(parts));
        std::vector<size_t> lastOfWorker(static_cast<size_t>(threads), 0);
        std::atomic<bool> outOfOrder{false};
        std::vector<size_t> takenIn;
        const std::thread::id caller = std::this_thread::get_id();
        bool takenOnOther = false;
        OrderedParts runner({size_t(parts), threads, callerWorksBeside, keepClose});
        OrderedParts::Job job;
        job.work = [&](int worker, size_t k) {
            if (k > 0 && k <= lastOfWorker[size_t(worker)])
                outOfOrder = true;
            lastOfWorker[size_t(worker)] = k;
            // Parts of uneven length, so that threads overtake each other.
            QThread::usleep(QRandomGenerator::global()->bounded(300));
            ++worked[k];
            return true;
        };
        job.takeIn = [&](size_t k) {
            takenOnOther = takenOnOther || std::this_thread::get_id() != caller;
            if (worked[k] != 1)
                outOfOrder = true;
            takenIn.push_back(k);
            return true;
        };
        QCOMPARE(runner.run(job), OrderedParts::Outcome::Done);
        for (const std::atomic<int> &times : worked)
            QCOMPARE(times.load(), 1);
        QVERIFY(!outOfOrder);
        QVERIFY(!takenOnOther);
        QCOMPARE(takenIn.size(), size_t(parts - 1));
        for (size_t i = 0; i < takenIn.size(); ++i)
            QCOMPARE(takenIn[i], i + 1);
    }
}

void TestOrderedParts::stopsAndOutOfMemoryEndTheJob_data()
{
    QTest::addColumn<int>("threads");
    QTest::addColumn<int>("failingPart");
    QTest::addColumn<bool>("throws");
    QTest::addColumn<bool>("inTakeIn");
    QTest::addColumn<int>("outcome");
    const int stopped = int(OrderedParts::Outcome::Stopped);
    const int outOfMemory = int(OrderedParts::Outcome::OutOfMemory);
    QTest::newRow("first part stops") << 4 << 0 << false << false << stopped;
    QTest::newRow("later part stops") << 4 << 9 << false << false << stopped;
    QTest::newRow("take-in stops") << 4 << 5 << false << true << stopped;
    QTest::newRow("memory runs out on the caller's thread") << 1 << 7 << true << false << outOfMemory;
    QTest::newRow("memory runs out on another thread") << 8 << 12 << true << false << outOfMemory;
    QTest::newRow("memory runs out in a take-in") << 4 << 3 << true << true << outOfMemory;
}

// A part or take-in that says stop, or runs out of memory, ends the job with
// that outcome: no exception leaves it, and no part after it is taken in.
void TestOrderedParts::stopsAndOutOfMemoryEndTheJob()
{
    QFETCH(int, threads);
    QFETCH(int, failingPart);
    QFETCH(bool, throws);
    QFETCH(bool, inTakeIn);
    QFETCH(int, outcome);
    constexpr int Parts = 30;
    std::vector<size_t> takenIn;
    const auto fail = [throws] {
        if (throws)
            throw std::bad_alloc();
        return false;
    };
    OrderedParts runner({size_t(Parts), threads, 1, true});
    OrderedParts::Job job;
    job.work = [&](int, size_t k) { return inTakeIn || int(k) != failingPart || fail(); };
    job.takeIn = [&](size_t k) {
        takenIn.push_back(k);
        return !inTakeIn || int(k) != failingPart || fail();
    };
    QCOMPARE(int(runner.run(job)), outcome);
    QVERIFY(runner.stopping());
    QVERIFY(takenIn.empty() || int(takenIn.back()) <= failingPart);
    if (inTakeIn)
        QCOMPARE(int(takenIn.back()), failingPart);
}

// With keepClose no thread works a part further ahead of the first part
// not yet taken in than there are threads working parts.
void TestOrderedParts::keepCloseHoldsThreadsBack()
{
    constexpr int Parts = 48;
    constexpr int Threads = 6;
    std::mutex lock;
    size_t takenIn = 1;
    size_t furthestAhead = 0;
    OrderedParts runner({size_t(Parts), Threads, 1, true});
    OrderedParts::Job job;
    job.work = [&](int, size_t k) {
        {
            const std::lock_guard<std::mutex> guard(lock);
            if (k > 0)
                furthestAhead = std::max(furthestAhead, k - takenIn);
        }
        QThread::usleep(200);
        return true;
    };
    job.takeIn = [&](size_t k) {
        // Taking in is slow: without the hold, the threads would run far ahead.
        QThread::msleep(2);
        const std::lock_guard<std::mutex> guard(lock);
        takenIn = k + 1;
        return true;
    };
    QCOMPARE(runner.run(job), OrderedParts::Outcome::Done);
    // Beside more than one other thread the caller only takes in: the
    // threads working parts are the others.
    QVERIFY2(furthestAhead < size_t(runner.otherThreads()), qPrintable(QString::number(furthestAhead)));
}

// A caller that works parts while a long one runs elsewhere is asked
// after each of them whether to go on, so that a cancel is heard at once.
void TestOrderedParts::callerIsAskedBetweenItsParts()
{
    constexpr int Parts = 20;
    std::atomic<int> workedByCaller{0};
    OrderedParts runner({size_t(Parts), 2});
    OrderedParts::Job job;
    std::atomic<bool> otherBegun{false};
    job.work = [&](int worker, size_t k) {
        if (worker != 0) {
            // The other thread's first part is long.
            const bool first = !otherBegun.exchange(true);
            QThread::msleep(first ? 300 : 0);
        } else if (k == 0) {
            // The caller goes on once the other thread holds a part.
            for (int wait = 0; wait < 1000 && !otherBegun; ++wait)
                QThread::msleep(1);
        } else {
            ++workedByCaller;
        }
        return true;
    };
    job.keepGoing = [] { return false; }; // the user cancelled
    QCOMPARE(runner.run(job), OrderedParts::Outcome::Stopped);
    QCOMPARE(workedByCaller.load(), 1);
}

QTEST_GUILESS_MAIN(TestOrderedParts)
#include "tst_orderedparts.moc"
