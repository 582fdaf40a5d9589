// A record written to a file reads back as the same record, and a file that is not one says on
// which line and why.
#include "app/records/record_file.h"

#include <gtest/gtest.h>

#include <sstream>

#include "records/record_fixture.h"

namespace {

TEST(RecordFiles, ReadBackAsTheRecordTheyHold) {
  engine::Record record = record_fixture::recordedMatch(4, true);
  // Texts the format must escape, and a float setting.
  record.setup.push_back({"name1", std::string("Ann\tof\nthe 100% club")});
  record.settings.push_back({"MusicSlider", 0.3f});
  std::stringstream file;
  records::writeRecordFile(record, file);
  records::RecordFileRead read = records::readRecordFile(file);
  ASSERT_TRUE(read.record) << read.error;
  read.record->id = record.id;
  EXPECT_EQ(record_fixture::describedRecord(*read.record), record_fixture::describedRecord(record));
}

TEST(RecordFiles, ThatAreBrokenSayWhereAndWhy) {
  const struct {
    const char* text;
    const char* error;
  } cases[] = {
      {"a game of chess\n", "line 1: not a match record"},
      {"farkle-record\t1\nrules\tabc\nscore\t12\n", "line 3: unknown line \"score\""},
      {"farkle-record\t1\ninput\t5\tjump\tDice/Die0\t\t1x0x1p-6\n",
       "line 2: an input that does not read"},
      {"farkle-record\t1\ninput\t5\ttap\tDice/Die0\t\t0x0x1p-6\n",
       "line 2: an input that does not read"},
      {"farkle-record\t1\nsetup\tname1\ttext\tAnn%2\n", "line 2: a setup value that does not read"},
      {"farkle-record\t1\nsetting\tMusicSlider\tfloat\tloud\n",
       "line 2: a setting value that does not read"},
  };
  for (const auto& c : cases) {
    std::stringstream file(c.text);
    const records::RecordFileRead read = records::readRecordFile(file);
    EXPECT_FALSE(read.record) << c.text;
    EXPECT_EQ(read.error.rfind(c.error, 0), 0u) << read.error;
  }
}

}  // namespace
