// The deadline a request's text names, read as one day against the time of
// its capture, as a host proposes it for the task's due date. The recognition
// keeps the request's words ("明天下午五点前交", "EOD Friday"); the host turns
// them into the store's due text ("YYYY-MM-DD" or "YYYY-MM-DDTHH:mm", local
// time), or nothing when they name no single day ("尽快", "下周").

// Clauses, as the recogniser splits a message; a colon stays (截止：…, 18:00).
const CLAUSE = /[，,。；;！!？?\n]/;
// A clause that says when work is due wins over one that only holds a date.
const STRONG = ['前', '截止', '截至', '最晚', '下班', 'deadline', 'ddl', 'due', 'by ', 'before', 'eod', 'cob'];
const MARKED = ['给', '发我', '交', '要', '定稿', '上线', '出图', '提案'];
// A time that belongs to an event, not to the work.
const EVENTS = ['直播', '开会', '会议', '开业', '举办', '举行', '演出', '上课', 'meeting'];
const END_OF_DAY = '18:00';

const CN_DIGITS = { 零: 0, 〇: 0, 一: 1, 二: 2, 两: 2, 三: 3, 四: 4, 五: 5, 六: 6, 七: 7, 八: 8, 九: 9 };
const NUMBER = '(\\d{1,2}|[零〇一二两三四五六七八九十]{1,3})';

// "5", "五", "十二", "二十三"; NaN for anything else.
function number(text) {
  if (/^\d+$/.test(text)) return Number(text);
  const at = text.indexOf('十');
  if (at < 0) return text.length === 1 && text in CN_DIGITS ? CN_DIGITS[text] : NaN;
  const tens = at === 0 ? 1 : CN_DIGITS[text.slice(0, at)];
  const ones = at === text.length - 1 ? 0 : CN_DIGITS[text.slice(at + 1)];
  return text.length > 3 || tens === undefined || ones === undefined ? NaN : tens * 10 + ones;
}

const pad = (n) => String(n).padStart(2, '0');

function dayText(date) {
  return `${date.getFullYear()}-${pad(date.getMonth() + 1)}-${pad(date.getDate())}`;
}

function calendarDate(y, m, d) {
  const date = new Date(y, m - 1, d);
  return date.getFullYear() === y && date.getMonth() === m - 1 && date.getDate() === d ? date : null;
}

function addDays(date, days) {
  return new Date(date.getFullYear(), date.getMonth(), date.getDate() + days);
}

// A month and day without a year: the year that puts it nearest the capture.
function nearestYear(m, d, captured) {
  const options = [-1, 0, 1].map((offset) => calendarDate(captured.getFullYear() + offset, m, d)).filter(Boolean);
  if (options.length === 0) return null;
  return options.reduce((best, day) => (Math.abs(day - captured) < Math.abs(best - captured) ? day : best));
}

// Whole words only: "market" is no March, "monitor" no Monday.
const MONTHS = ['jan', 'feb', 'mar', 'apr', 'may', 'jun', 'jul', 'aug', 'sep', 'oct', 'nov', 'dec'];
const MONTH = '(jan(?:uary)?|feb(?:ruary)?|mar(?:ch)?|apr(?:il)?|may|june?|july?|aug(?:ust)?'
  + '|sep(?:t(?:ember)?)?|oct(?:ober)?|nov(?:ember)?|dec(?:ember)?)\\.?';
const WEEKDAYS = ['mon', 'tue', 'wed', 'thu', 'fri', 'sat', 'sun'];
const WEEKDAY = '(mon(?:day)?|tue(?:s(?:day)?)?|wed(?:nesday)?|thu(?:rs(?:day)?)?|fri(?:day)?|sat(?:urday)?|sun(?:day)?)';
const CN_WEEKDAY = { 一: 1, 二: 2, 三: 3, 四: 4, 五: 5, 六: 6, 日: 7, 天: 7, 七: 7 };

// Monday 1 … Sunday 7; "next" is the week after this one, otherwise the coming
// one (the capture's own day included).
function weekday(target, weeksAhead, captured) {
  const today = captured.getDay() || 7;
  const days = weeksAhead > 0 ? 7 * weeksAhead - today + target : (target - today + 7) % 7;
  return addDays(captured, days);
}

const RELATIVE_DAYS = [
  [/大后天/, 3], [/后天/, 2], [/明天|明日|明早|明晚|明儿|\btomorrow\b/i, 1],
  [/今天|今日|今晚|今早|今儿|当天|\btoday\b|\btonight\b/i, 0],
];

// The day a clause names; null when it names none, false when the day it
// names does not exist (2月30日).
function readDay(clause, captured) {
  const day = namedDay(clause, captured);
  return day === undefined ? null : day ?? false;
}

function namedDay(clause, captured) {
  let m = /(\d{4})\s*[-/.年]\s*(\d{1,2})\s*[-/.月]\s*(\d{1,2})(?!\d)/.exec(clause);
  if (m) return calendarDate(Number(m[1]), Number(m[2]), Number(m[3]));
  m = new RegExp(`${NUMBER}\\s*月\\s*${NUMBER}\\s*[日号]?`).exec(clause);
  if (m) return nearestYear(number(m[1]), number(m[2]), captured);
  m = /(?<![\d.:/-])(\d{1,2})[/.-](\d{1,2})(?![\d/.:-]|\s*(?:cm|mm|m|px|k|w|%|[x×*倍万元寸]))/i.exec(clause);
  if (m) return nearestYear(Number(m[1]), Number(m[2]), captured);
  m = new RegExp(`\\b${MONTH}\\s*(\\d{1,2})(?:st|nd|rd|th)?\\b`, 'i').exec(clause)
    ?? new RegExp(`\\b(\\d{1,2})(?:st|nd|rd|th)?\\s+${MONTH}(?![a-z])`, 'i').exec(clause);
  if (m) {
    const [month, day] = /\d/.test(m[1]) ? [m[2], m[1]] : [m[1], m[2]];
    return nearestYear(MONTHS.indexOf(month.toLowerCase().slice(0, 3)) + 1, Number(day), captured);
  }
  for (const [words, days] of RELATIVE_DAYS) if (words.test(clause)) return addDays(captured, days);
  m = /(下下|下个?|本|这个?)?(?:周|星期|礼拜)([一二三四五六日天七1-7])/.exec(clause);
  if (m) {
    const weeks = { 下下: 2, 下: 1, 下个: 1 }[m[1]] ?? 0;
    return weekday(CN_WEEKDAY[m[2]] ?? Number(m[2]), weeks, captured);
  }
  m = new RegExp(`\\b(next\\s+)?${WEEKDAY}\\b`, 'i').exec(clause);
  if (m) return weekday(WEEKDAYS.indexOf(m[2].toLowerCase().slice(0, 3)) + 1, m[1] ? 1 : 0, captured);
  // "3日内" is a span of days, not the third.
  m = new RegExp(`(?<![\\d月/.-])${NUMBER}\\s*[日号](?![\\d内])`).exec(clause);
  if (m) {
    // A day of the month alone: this month's, or next month's once it has passed.
    const d = number(m[1]);
    const month = calendarDate(captured.getFullYear(), captured.getMonth() + 1, d);
    if (month && month >= captured) return month;
    const next = new Date(captured.getFullYear(), captured.getMonth() + 1, 1);
    return calendarDate(next.getFullYear(), next.getMonth() + 1, d);
  }
  return undefined;
}

const AFTERNOON = /下午|傍晚|晚上|晚|pm|p\.m\./i;

// The time of day a clause names ("HH:mm"), or null.
function readTime(clause) {
  let m = /(?<!\d)(\d{1,2})\s*[:：]\s*(\d{2})(?!\d)\s*(am|pm|a\.m\.|p\.m\.)?/i.exec(clause);
  let hour;
  let minute;
  if (m) {
    [hour, minute] = [Number(m[1]), Number(m[2])];
    if (m[3] && AFTERNOON.test(m[3]) && hour < 12) hour += 12;
  } else if ((m = /(?<![\d.])(\d{1,2})\s*(am|pm|a\.m\.|p\.m\.)/i.exec(clause))) {
    [hour, minute] = [Number(m[1]) % 12 + (AFTERNOON.test(m[2]) ? 12 : 0), 0];
  } else if ((m = new RegExp(`(?:(凌晨|早上|早晨|上午|中午|下午|傍晚|晚上|今晚|明晚)\\s*|(?<![快早晚慢多少好大小高低重轻]))${NUMBER}\\s*[点时](?:\\s*(半|${NUMBER}\\s*分?))?`).exec(clause))) {
    hour = number(m[2]);
    minute = m[3] === '半' ? 30 : m[4] ? number(m[4]) : 0;
    const period = m[1] ?? '';
    if (AFTERNOON.test(period) && hour < 12) hour += 12;
    else if (period === '中午' && hour < 6) hour += 12;
    // "5点前交" in a working day is the afternoon's.
    else if (!period && hour >= 1 && hour <= 7) hour += 12;
  } else if (/下班|\beod\b|\bcob\b|end of (the )?day/i.test(clause)) {
    return END_OF_DAY;
  } else if (/中午|\bnoon\b/i.test(clause)) {
    return '12:00';
  } else {
    return null;
  }
  return hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59 ? `${pad(hour)}:${pad(minute)}` : null;
}

function weight(clause) {
  const lowered = `${clause.toLowerCase()} `;
  if (STRONG.some((word) => lowered.includes(word))) return 3;
  if (EVENTS.some((word) => lowered.includes(word))) return 0;
  return MARKED.some((word) => lowered.includes(word)) ? 2 : 1;
}

// The due text the words name, read against capturedAt (milliseconds since
// 1970); empty when no clause reads as one day. A time without a day is the
// capture's day; the best-marked clause wins, the first of equals.
export function readDeadline(text, capturedAt) {
  if (typeof text !== 'string' || !Number.isFinite(capturedAt) || capturedAt <= 0) return '';
  const moment = new Date(capturedAt);
  const captured = new Date(moment.getFullYear(), moment.getMonth(), moment.getDate());
  let best = '';
  let bestWeight = 0;
  for (const clause of text.split(CLAUSE).map((c) => c.trim()).filter(Boolean)) {
    // A message's own time stamp ("10:23") says when it was sent.
    if (/^\d{1,2}[:：]\d{2}$/.test(clause)) continue;
    const score = weight(clause);
    if (score <= bestWeight) continue;
    const time = readTime(clause);
    const named = readDay(clause, captured);
    const day = named ?? (time ? captured : null);
    if (!day) continue;
    best = time ? `${dayText(day)}T${time}` : dayText(day);
    bestWeight = score;
  }
  return best;
}
