// The simulations' check: a sampled mean lies within four standard errors of the exact figure.
#pragma once

#include <QString>
#include <QTest>

#include <cmath>
#include <cstdint>
#include <source_location>

namespace velmora::test {

// A simulation's outcomes as they come: how many, their sum and their sum of squares.
class Sample {
public:
    void add(double x) {
        ++count_;
        sum_ += x;
        squares_ += x * x;
    }
    std::int64_t count() const { return count_; }
    double mean() const { return sum_ / double(count_); }
    // The spread of the mean: the outcomes' standard deviation over the root of their count.
    double standardError() const {
        const double n = double(count_);
        return std::sqrt((squares_ / n - mean() * mean()) / n);
    }

private:
    std::int64_t count_ = 0;
    double sum_ = 0;
    double squares_ = 0;
};

// Fails the running test unless the mean of `sample` lies strictly within four standard
// errors of `exact`; the message names both figures, the error and the distance in errors.
// Four errors leave a sound rule failing by chance about once in 16,000 runs, and the
// simulations are seeded, so a pass stays a pass.
inline bool withinFourStandardErrors(const Sample& sample, double exact,
                                     std::source_location where = std::source_location::current()) {
    const double mean = sample.mean();
    const double error = sample.standardError();
    const bool within = std::abs(mean - exact) < 4 * error;
    const QString message =
        QStringLiteral("mean of %1 outcomes %2, exact %3: %4 standard errors of %5 apart, "
                       "4 allowed")
            .arg(sample.count())
            .arg(mean, 0, 'g', 10)
            .arg(exact, 0, 'g', 10)
            .arg(std::abs(mean - exact) / error, 0, 'f', 2)
            .arg(error, 0, 'g', 4);
    return QTest::qVerify(within, "withinFourStandardErrors", qPrintable(message),
                          where.file_name(), int(where.line()));
}

} // namespace velmora::test
