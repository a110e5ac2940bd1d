#!/usr/bin/env python3
"""Fits the difficulty grade of solvable hands to people's solve times.

Usage: fit_grade.py TRAITS CSV [FOLDS]
  TRAITS  the output of the solution_traits tool (every solution of every hand)
  CSV     human_solve_times_odd.csv (rank, hand, mean solve time, ...)

  build/dev/solver/core/solution_traits > /tmp/traits.txt
  python3 solver/core/tools/fit_grade.py /tmp/traits.txt tests/solver/data/human_solve_times_odd.csv

The grade's rule (vorlatex/core/difficulty.h) is a cost per solution plus a
term for the hand: score = min over solutions of cost + hand term. The
weights are fitted by least squares on the log of the mean solve time,
alternating between choosing each hand's cheapest solution and refitting;
the score is then cut into grades 1..5 at fixed shares of the hands.
Prints Spearman's rho of the grade against the times for each of FOLDS
held-out folds and their mean, then the fit on every hand with its
per-grade medians and the constants for difficulty.h. Standard library only.
"""
import csv
import math
import statistics
import sys

# The solution features, in the order of the cost's weights.
SOLUTION_FEATURES = ["fraction", "negative", "over24", "division", "last step not a card times a result"]
# The hand features, in the order of their weights.
HAND_FEATURES = ["log easy ways", "distinct values", "ones", "card squares"]
# Shares of the fitted hands in grades 1..4 (the rest is grade 5).
GRADE_SHARES = [0.2, 0.2, 0.2, 0.2]
ROUNDS = 8
RIDGE = 1e-3


def read_traits(path):
    hands = {}
    with open(path) as f:
        for line in f:
            p = line.rstrip("\n").split("|")
            solutions = hands.setdefault(p[0], [])
            if p[1] == "-":
                continue
            traits = [int(x) for x in p[1].split()]
            solutions.append({"cards": [int(c) for c in p[0].split()], "fraction": traits[0],
                              "negative": traits[1], "over24": traits[2], "division": traits[3],
                              "card times result": traits[4]})
    return hands


def solution_features(s):
    return [s["fraction"], s["negative"], s["over24"], s["division"], 1 - s["card times result"]]


def hand_features(solutions):
    easy = sum(1 for s in solutions if not (s["fraction"] or s["negative"] or s["over24"]))
    cards = solutions[0]["cards"]
    return [math.log(1 + easy), len(set(cards)), cards.count(1), sum(c * c for c in cards) / 169]


def solve_linear(a, b):
    n = len(b)
    m = [row[:] + [b[i]] for i, row in enumerate(a)]
    for c in range(n):
        p = max(range(c, n), key=lambda r: abs(m[r][c]))
        m[c], m[p] = m[p], m[c]
        for r in range(n):
            if r != c and m[c][c]:
                f = m[r][c] / m[c][c]
                m[r] = [x - f * y for x, y in zip(m[r], m[c])]
    return [m[i][n] / m[i][i] for i in range(n)]


def least_squares(x, y):
    k = len(x[0])
    a = [[sum(r[i] * r[j] for r in x) + (RIDGE if i == j else 0) for j in range(k)] for i in range(k)]
    b = [sum(r[i] * t for r, t in zip(x, y)) for i in range(k)]
    return solve_linear(a, b)


def cost(w, s):
    return sum(a * b for a, b in zip(w, solution_features(s)))


def score(model, solutions):
    w, v, _ = model
    return min(cost(w, s) for s in solutions) + sum(a * b for a, b in zip(v, hand_features(solutions)))


def fit(samples):
    """samples: (solutions, log time). Returns (cost weights, hand weights, intercept)."""
    ns = len(SOLUTION_FEATURES)
    w = [1.0] * ns
    v = [0.0] * len(HAND_FEATURES)
    for _ in range(ROUNDS):
        x = []
        for solutions, _ in samples:
            easiest = min(solutions, key=lambda s: cost(w, s))
            x.append(solution_features(easiest) + hand_features(solutions) + [1.0])
        coef = least_squares(x, [t for _, t in samples])
        w, v, c = coef[:ns], coef[ns:-1], coef[-1]
    return (w, v, c)


def cuts_of(scores):
    ordered = sorted(scores)
    cuts, share = [], 0.0
    for s in GRADE_SHARES:
        share += s
        cuts.append(ordered[min(len(ordered) - 1, int(share * len(ordered)))])
    return cuts


def grade(cuts, value):
    return 1 + sum(1 for c in cuts if value >= c)


def ranks(xs):
    order = sorted(range(len(xs)), key=lambda i: xs[i])
    r = [0.0] * len(xs)
    i = 0
    while i < len(xs):
        j = i
        while j + 1 < len(xs) and xs[order[j + 1]] == xs[order[i]]:
            j += 1
        for k in range(i, j + 1):
            r[order[k]] = (i + j) / 2
        i = j + 1
    return r


def spearman(a, b):
    ra, rb = ranks(a), ranks(b)
    ma, mb = statistics.fmean(ra), statistics.fmean(rb)
    num = sum((x - ma) * (y - mb) for x, y in zip(ra, rb))
    if num == 0:
        return 0.0
    return num / math.sqrt(sum((x - ma) ** 2 for x in ra) * sum((y - mb) ** 2 for y in rb))


def report(name, grades, times):
    print(f"{name}: rho {spearman(grades, times):.3f}")
    for g in range(1, 6):
        ts = [t for gg, t in zip(grades, times) if gg == g]
        if ts:
            print(f"  grade {g}: {len(ts):3d} hands, median {statistics.median(ts):6.1f} s")
    slowest = sorted(range(len(times)), key=lambda i: -times[i])[: len(times) // 10]
    print(f"  slowest tenth graded 5: {sum(1 for i in slowest if grades[i] == 5)} of {len(slowest)}")


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    hands = read_traits(sys.argv[1])
    folds = int(sys.argv[3]) if len(sys.argv) > 3 else 5
    rows = []
    with open(sys.argv[2], newline="") as f:
        for r in csv.DictReader(f):
            key = " ".join(sorted(r["Puzzles"].split(), key=int))
            rows.append((hands[key], float(r["AMT (s)"])))
    rhos = []
    for k in range(folds):
        train = [(s, math.log(t)) for i, (s, t) in enumerate(rows) if i % folds != k]
        test = [(s, t) for i, (s, t) in enumerate(rows) if i % folds == k]
        model = fit(train)
        cuts = cuts_of([score(model, s) for s, _ in train])
        g = [grade(cuts, score(model, s)) for s, _ in test]
        rho = spearman(g, [t for _, t in test])
        rhos.append(rho)
        print(f"fold {k + 1}: {len(test)} held-out hands, rho {rho:.3f}")
    print(f"mean held-out rho {statistics.fmean(rhos):.3f}")
    model = fit([(s, math.log(t)) for s, t in rows])
    scores = [score(model, s) for s, _ in rows]
    cuts = cuts_of(scores)
    report("all odd hands", [grade(cuts, x) for x in scores], [t for _, t in rows])
    w, v, c = model
    print("cost weights:", ", ".join(f"{n} {x:.3f}" for n, x in zip(SOLUTION_FEATURES, w)))
    print("hand weights:", ", ".join(f"{n} {x:.3f}" for n, x in zip(HAND_FEATURES, v)), f"intercept {c:.3f}")
    print("cuts:", ", ".join(f"{x:.3f}" for x in cuts))


if __name__ == "__main__":
    main()
