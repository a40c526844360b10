/*
 * Keeps one constant table of the five programmes and serves it whole, by reference, or as a
 * single field copied out for all levels. The three number lists of a programme run in parallel,
 * one entry per segment, so an edit to one must keep their lengths equal.
 */
#include "training/classes/ClassTables.h"

namespace classes {

namespace {

// Column is a pointer to a ClassProgramme member, which lets one loop serve the four getters
// below: with the speed member, values[0] becomes {16, 21, 23, 23, 26, 28, 20}.
template <class T, class Column>
ClassTables::ByLevel<T> ColumnOf(Column column) {
    ClassTables::ByLevel<T> values;
    for (std::size_t level = 0; level < values.size(); ++level)
        values[level] = ClassTables::Programmes()[level].*column;
    return values;
}

}  // namespace

// Built on the first call and shared afterwards. The ascending lists hold segment ends in seconds,
// not lengths: the first class's second segment runs from 180 to 480, so 300 s.
const ClassTables::ByLevel<ClassProgramme>& ClassTables::Programmes() {
    // Class 4's last segment lasts 280 s: it ends at 1840, not at 1860.
    static const ByLevel<ClassProgramme> programmes = {{
        {"初级训练",
         "chu1",
         {16, 21, 23, 23, 26, 28, 20},
         {180, 480, 1080, 1260, 1860, 2160, 2340},
         {5, 8, 10, 8, 10, 12, 6}},
        {"基础燃脂",
         "jixun1",
         {20, 28, 30, 25, 28, 33, 26},
         {300, 900, 1500, 1680, 2280, 2580, 2760},
         {8, 12, 12, 10, 14, 12, 10}},
        {"呼吸调节",
         "huxi1",
         {23, 31, 35, 30, 33, 36, 33, 26},
         {180, 600, 1200, 1380, 2280, 2880, 3780, 3960},
         {12, 14, 14, 15, 15, 14, 14, 12}},
        {"高效燃脂",
         "gaoxiaopng1",
         {28, 31, 35, 31, 28, 31, 36, 28},
         {180, 780, 1080, 1680, 1860, 2460, 2760, 2940},
         {12, 14, 16, 15, 14, 15, 15, 12}},
        {"超级燃脂",
         "chaoji1",
         {31, 35, 36, 33, 36, 33, 31},
         {60, 360, 660, 960, 1260, 1560, 1840},
         {12, 14, 15, 14, 15, 14, 12}},
    }};
    return programmes;
}

ClassTables::ByLevel<std::string> ClassTables::Names() {
    return ColumnOf<std::string>(&ClassProgramme::name);
}

ClassTables::ByLevel<std::vector<float>> ClassTables::Speeds() {
    return ColumnOf<std::vector<float>>(&ClassProgramme::speed);
}

ClassTables::ByLevel<std::vector<float>> ClassTables::Times() {
    return ColumnOf<std::vector<float>>(&ClassProgramme::time);
}

ClassTables::ByLevel<std::vector<int>> ClassTables::Resistances() {
    return ColumnOf<std::vector<int>>(&ClassProgramme::resistance);
}

}  // namespace classes
