// How the example host reads a recognised deadline as a due date: the
// request's words against a fixed capture time, in local time.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readDeadline } from '../deadline.mjs';

// Wednesday 16 December 2026, 10:00.
const WEDNESDAY = new Date(2026, 11, 16, 10, 0).getTime();
// Wednesday 30 December 2026, 16:00: a month and day without a year may be next year's.
const YEAR_END = new Date(2026, 11, 30, 16, 0).getTime();

test('a recognised deadline reads as one day against the capture time', () => {
  const cases = [
    // absolute dates, Chinese and English forms
    ['截止：2026-12-16', '2026-12-16'],
    ['截止日期 2027/1/5', '2027-01-05'],
    ['2026年12月20日前交', '2026-12-20'],
    ['12月18日18:00前交稿', '2026-12-18T18:00'],
    ['十二月二十日前给我', '2026-12-20'],
    ['12/22 前给初稿', '2026-12-22'],
    ['20号前', '2026-12-20'],
    ['deadline: Jan 2nd, 2027', '2027-01-02'],
    ['due Dec 21 5:30pm', '2026-12-21T17:30'],
    ['1月3日前交', '2027-01-03', YEAR_END],
    // relative days
    ['今天下午5点前发我', '2026-12-16T17:00'],
    ['明天中午12点前要', '2026-12-17T12:00'],
    ['明天中午前给我', '2026-12-17T12:00'],
    ['后天上午10点半前', '2026-12-18T10:30'],
    ['今晚8点前发我', '2026-12-16T20:00'],
    ['尺寸 1080×1920，明天下午五点前交', '2026-12-17T17:00'],
    ['周五下班前给我', '2026-12-18T18:00'],
    ['周三前', '2026-12-16'],
    ['周一前', '2026-12-21'],
    ['下周三前交', '2026-12-23'],
    ['下个星期天之前', '2026-12-27'],
    ['by Thursday 3pm', '2026-12-17T15:00'],
    ['EOD Friday', '2026-12-18T18:00'],
    ['EOD', '2026-12-16T18:00'],
    ['next Monday noon', '2026-12-21T12:00'],
    ['tomorrow 9am', '2026-12-17T09:00'],
    ['5点前交', '2026-12-16T17:00'],
    // the best-marked clause wins: an event's time is not the deadline
    ['晚上8点直播，明天前给我', '2026-12-17'],
    ['12月20日开会\n12月18日前交', '2026-12-18'],
    // no single day
    ['尽快', ''],
    ['下周给我', ''],
    ['月底前', ''],
    ['快一点给我', ''],
    ['3日内给我', ''],
    ['2月30日前交', ''],
    ['25:00前', ''],
    ['尺寸 1080×1920，1.5倍图', ''],
    ['market 5 前', ''],
    ['', ''],
  ];
  for (const [text, due, capturedAt = WEDNESDAY] of cases) {
    assert.equal(readDeadline(text, capturedAt), due, JSON.stringify(text));
  }
  assert.equal(readDeadline('明天前', 0), '', 'no capture time, no reading');
  assert.equal(readDeadline(undefined, WEDNESDAY), '');
});
