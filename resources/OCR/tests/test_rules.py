import os
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

from corvane_ocr import rules  # noqa: E402

CUES = rules.load_cues()


class CleanTextTest(unittest.TestCase):
    def test_drops_gaps_between_chinese_characters_and_empty_lines(self):
        self.assertEqual(rules.clean_text(" 张 三 : 做 海报 \n\n\r\n尺寸 A4 \f"),
                         "张三 : 做海报\n尺寸 A4")


class SenderTest(unittest.TestCase):
    def test_cases(self):
        rows = [
            ("张三：做海报", ("张三", "做海报")),
            ("Li Lei: banner please", ("Li Lei", "banner please")),
            ("张三:", ("张三", "")),
            ("10:30 开会", None),                 # clock time
            ("尺寸：1080×1920", None),            # field label
            ("截止时间：周五", None),
            ("https://example.com/a", None),
            ("没有冒号的一行", None),
            ("：只有冒号", None),
            ("一个非常非常非常非常非常长的名字前缀：正文", None),
            ("引用郭予安：想请懂设计的朋友帮忙", ("郭予安", "想请懂设计的朋友帮忙")),  # a quote names who wrote it
            ("Cc: 任佳琪", None),                 # a mail's label rows name no sender
            ("抄送：任佳琪", None),
            ("Philomena Strachan：申请做一个节气日签", ("Philomena Strachan", "申请做一个节气日签")),  # a long Latin name
            ("[09:03]邓嵩：麻烦出个海报", ("邓嵩", "麻烦出个海报")),  # a chat export's time before the sender
            ("[9:02 AM] Bryony Netherclift: Need a flyer", ("Bryony Netherclift", "Need a flyer")),
        ]
        for line, expected in rows:
            with self.subTest(line=line):
                self.assertEqual(rules.split_sender(line, CUES), expected)



class PersonNameTest(unittest.TestCase):
    def test_window_words_businesses_and_numbers_name_no_one(self):
        rows = [
            ("Flow", False), ("System", False), ("Specs", False),       # tabs and headings
            ("Marlow Paints", False), ("Pollen Coffee", False),       # a business, not a person
            ("Sprint 21回顾会", False), ("谁", False), ("3. Type of work", False), ("5 receivers", False),
            ("PriceTag.jsx", False), ("需求小助手应用", False), ("Intake Bot APP", False), ("华岳食品股份有限公司", False),
            ("Riverside Rd", False), ("Noodle Lane", False), ("Health & Safety", False), ("发起于", False),
            ("Grace Lane", True), ("Will Smith", True), ("Bartholomew Jovanovic", True), ("Declan McAllister", True),
            ("Isolde Esposito", True), ("Lisa to", False),  # a label's word ends the text only as a word of its own
            ("Verity Grimshaw", True), ("Honor Carrington", True), ("Central Park", False), ("Project Phoenix", False),
            ("需求或建议", False), ("买家", False), ("Level 2 pod", False), ("Room 3", False), ("本地化经理", False), ("文件传输助手", False), ("产品小李", True),  # a form's label, a job
            ("Tell us more", False), ("tony wu", True), ("Vincent van Gogh", True), ("Rya n", True),  # a sentence's start
            ("Deliverables", False),
            ("Grace", True), ("Brooks", True), ("Orla", True), ("Sunny", True),  # names that are words too
            ("Pan Shuyi", True), ("Fang", True), ("Tony Stark", True), ("Grace Wood", True),
            ("王娜", True), ("Freya 孙", True),
            ("Evangeline Bhattacharya", True),
            ("队长", False), ("讲师", False), ("GuildBot", False), ("Talbot", True),  # a role, a program
            ("团建文化衫图案v2", False), ("转设计", False), ("联系", False),  # a file, where a text goes
            ("谢了", False), ("收到啦", False), ("车主", False),  # a reply, a role
            ("东坡站", False), ("竹影茶室", False), ("施工单", False), ("东坪分场", False),  # a branch, a shop, a form
            ("谢安", True), ("周子轩", True), ("边巴次旦", True),
            ("YourAnswer", False), ("TonySmith", True), ("BaukjeWen", True),  # a label read glued
            ("For Hamo", False), ("Morning Agnella", False), ("Hi Dirk", False), ("Forbes Lee", True),  # a note's heading
        ]
        for name, expected in rows:
            with self.subTest(name=name):
                self.assertEqual(rules.valid_name(name, CUES), expected)

    def test_what_people_are_called_not_titles_or_labels(self):
        for text, person in [("王珊珊", True), ("老陈", True), ("王老师", True), ("市场部-赵磊", True), ("品牌部 宋佳", True),
                             ("小李-新媒体", True), ("设计需求-何静", True), ("Vivian_2023", True), ("Kevin", True),
                             ("市场部李娜", True), ("orla", True), ("N ad ia Yilmaz", True), ("Samuel蓝", True),
                             ("宣望舒", True), ("那曜", True),  # rarer surnames; "宣传" and "那个" stay words
                             ("宣传", False), ("那个", False), ("圣恩堂主日周报", False), ("工单消息", False), ("编制", False),
                             ("Class 4B", False), ("Of", False), ("09:30 Design ask", False), ("谢大家", False),
                             ("太极晨练", False), ("January", False),
                             ("水清清", True), ("前台", False), ("代填人", False),  # an old surname that starts words too
                             ("you a DING", False), ("贺卡", False),  # a phrase, a thing ordered
                             ("任务描述", False), ("文号", False), ("高清源", True)]:  # a label that starts with a surname
            with self.subTest(text=text):
                self.assertEqual(rules.person_like(text), person)

    def test_a_rare_surname_names_someone_only_where_the_screen_places_it(self):
        for text, person in [("斛志勇", True), ("迟彩凤", True), ("微生季同", True), ("门葆光", True), ("门店", False),
                             ("区域", False), ("官方", False), ("迟到", False), ("官网设计", False),
                             ("洗小川", False), ("部晗", False)]:  # no surname: a misread one's first character
            with self.subTest(text=text):
                self.assertEqual(rules.unlisted_name(text), person)

    def test_the_word_list_is_read_by_search_from_either_end(self):
        with open(rules.COMMON_WORDS_PATH, "rb") as f:
            words = f.read().split()
        for word in (words[0], words[len(words) // 2], words[-1]):
            with self.subTest(word=word):
                self.assertTrue(rules.common_word(word.decode()))
        self.assertFalse(rules._listed(b"", "flow"))
        self.assertFalse(rules._listed(b"aardvark\nzygote\n", "flow"))

    @unittest.skipUnless(os.path.exists("/usr/share/dict/american-english"), "no English word list on this machine")
    def test_the_shipped_word_list_is_made_from_the_dictionary_byte_for_byte(self):
        maker = os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))),
                             "bench", "ocr-gen", "make_common_words.py")
        if not os.path.exists(maker):
            self.skipTest("the bench is not beside the engine")
        with tempfile.TemporaryDirectory() as tmp:
            out = os.path.join(tmp, "words.txt")
            subprocess.run([sys.executable, "-B", maker, "--out", out], check=True)
            with open(out, "rb") as made, open(rules.COMMON_WORDS_PATH, "rb") as shipped:
                self.assertEqual(made.read(), shipped.read())

class SizeTest(unittest.TestCase):
    def test_cases(self):
        rows = [
            ("尺寸1080X1920，明天", "1080×1920"),
            ("1080 x 1920px", "1080×1920"),
            ("750*1334 的图", "750×1334"),
            ("做一张a4海报", "A4"),
            ("A4纸", "A4"),
            ("60cm×90cm 展架", "60cm×90cm"),
            ("型号A40不是纸", ""),
            ("没有尺寸", ""),
            ("750 x 1oo0 please", "750×1000"),            # zeros the recogniser read as o
            ("做成1242X2\n688\n明天中午前给我", "1242×2688"),  # wrapped after the times sign
            ("1080x\n1920的海报", "1080×1920"),
            ("尺寸：1242X2688\n3.logo用新版", "1242×2688"),  # a list's next item is no part of it
            ("640 by 960 please", "640×960"),
            ("2000px 正方形", "2000×2000"),
            ("a 1200px square", "1200×1200"),
            ("会议室 B2-03，16:9", "16:9"),  # a room, not a paper size
            ("a menu board A5landscape", "A5"),
            ("9:16 vertical, please deliver by 10am Friday", "9:16"),  # a ratio by the word after it
            ("会议 9:16 开始", ""),  # a clock time
            ("2m wide x 1m tall if that works", "2m×1m"),
            ("Spec 3 metres by 2, proofs by Friday", "3m×2m"), ("60 centimetres by 90", "60cm×90cm"),  # units in words
            ("format 3.6m wide, 2.4m tall, before Dec 21", "3.6m×2.4m"), ("做长4米 高2.5米大小", "4m×2.5m"),
            ("完成尺寸：正方形 1500px", "1500×1500"), ("做成大度8开的", "大度8开"), ("画册大16开", "大16开"),
            ("32开小册子", "32开"), ("海报四开就行", "四开"), ("3点开始", ""), ("16开会", ""),  # a print format, not a start time
            # inches, a photo print's one side, and US paper
            ("5 by 7 inches is fine", "5×7in"), ("Printed about 24 x 36 in", "24×36in"), ("Roughly5by7inches", "5×7in"),
            ("1080x1920 in Figma", "1080×1920"), ("做成10寸", "10寸"), ("size 10 inch,", "10in"), ("roughly0inch", ""),
            ("Letter size is fine", "letter"), ("on US Letter", "letter"), ("a letter to members", ""),
            # the zero of A0 read as an o; a car park's basement levels are no paper
            ("sizeAo landscape", "A0"), ("尺寸AO横版", "A0"), ("做足AO满幅", "A0"), ("Size:AO 挂墙竖放", "A0"),
            ("请Ao Li帮忙", ""), ("跟Bo说一下", ""), ("AOC海报", ""),  # the zero read as an o, not a name or a word ("Car park B2", ""), ("B4层车库照明在换灯管", ""),
            ("levels B1-B3", ""), ("B2 poster", "B2"),
            # words the recogniser ran together, an o for a zero before a unit, width without "tall"
            ("9cmwideby12cmtall,give", "9cm×12cm"), ("size 2.5 m wide by 1.8 m, please", "2.5m×1.8m"), ("7omm x 105mm", "70mm×105mm"),
            ("at4 x6 in if possible", "4×6in"), ("Print it Ao, upright", "A0"), ("B3upright", "B3"), ("formatA3 landscape", "A3"),
            ("3 m wide", ""),
            # the sides named after their units, and centimetres as 公分
            ("出成2.4米宽×1.2米高", "2.4m×1.2m"), ("要出60×160公分的", "60cm×160cm"), ("宽60公分高90公分", "60cm×90cm"),
            # a box's three sides, a round thing's diameter, a paper size run into the word after it
            ("外箱400×300×250mm", "400mm×300mm×250mm"), ("400 x 300 x 250 mm", "400mm×300mm×250mm"), ("12 x 4 x 3 boxes", ""),
            ("成品直径50mm", "50mm"), ("直径 1.2米的圆形地贴", "1.2m"), ("sizeA6folded", "A6"), ("A3tall", "A3"),
        ]
        for text, expected in rows:
            with self.subTest(text=text):
                self.assertEqual(rules.find_size(text, CUES), expected)

    def test_long_runs_of_digits_or_spaces_are_read_in_one_pass(self):
        # Unbounded repeats made these take minutes (the engine's whole time).
        rows = [
            ("digits", "1" * 200000, ""),
            ("decimals", "1." * 100000, ""),
            ("spaces after a number", "张三：11" + " " * 200000 + "y", ""),
            ("size after long runs", "1" * 100000 + " 做海报 60cm×90cm", "60cm×90cm"),
        ]
        for name, text, expected in rows:
            with self.subTest(name=name):
                fields, _ = rules.read_request(text, CUES)
                self.assertEqual(fields["size"], expected)


class ColonSenderTest(unittest.TestCase):
    def test_a_label_before_its_text_names_no_one(self):
        for text, name in [("申请设计：朋友圈九宫格，A5横版", ""), ("会上过一下：\n海报A3，周五前", ""),
                           ("产品小李：帮忙做个海报A3", "产品小李"), ("市场部李娜：帮忙做个海报A3", "市场部李娜"),
                           ("王娜：帮忙做个海报A3", "王娜")]:
            with self.subTest(text=text):
                fields, _ = rules.read_request(text, CUES)
                self.assertEqual(fields["requester"], name)


class DeadlineTest(unittest.TestCase):
    def test_cases(self):
        rows = [
            ("做海报，明天下午五点前交", "明天下午五点前交"),
            ("banner，3月5日要，谢谢", "3月5日要"),
            ("周五之前给我", "周五之前给我"),
            ("只是一句话", ""),
            ("Banner please, by the 18th", "by the 18th"),
            ("今天下午4点前", "今天下午4点前"),
            ("字再大一点？", ""),  # "a bit bigger", not one o'clock
            ("颜色浅一点", ""),
            ("within 2 days please", "within 2 days please"),
            ("两天内给我", "两天内给我"),
            ("越快越好", "越快越好"),
            ("元旦前给我", "元旦前给我"),
            ("by the end of the month", "by the end of the month"),
            ("中秋节海报要做", ""),  # a holiday's poster, not a date
            ("麻烦节前给到", "麻烦节前给到"),
            ("年前要", "年前要"),
            ("三年前的海报再用一下", ""),
            ("这个环节前面说过", ""),
            ("target before the holidays", "target before the holidays"),
            ("Wed, Dec 16 · 1:30 - 2:30 PM", ""),  # an event's slot
            ("12月16日 13:30 – 14:30", ""),
            ("in the next 3 days please", "in the next 3 days please"),
            ("the end of this week", "the end of this week"),
            ("平均交付周期3.4天", ""),  # a decimal number of days, not March 4th
            ("跨年夜前能给吗", "跨年夜前能给吗"), ("月中旬要", "月中旬要"), ("ready by mid-January", "ready by mid-January"),
            ("within five working days", "within five working days"), ("三个工作日交", "三个工作日交"),
            ("两天能出吗", "两天能出吗"), ("3天前发的", ""), ("before half-term", "before half-term"),
            ("下周五放学前", "下周五放学前"), ("这边要一个年会邀请函", ""),
            ("辛苦腊八前出来", "辛苦腊八前出来"), ("sometime in the first week of January", "sometime in the first week of January"),
            ("could it be ready in two days?", "could it be ready in two days"), ("posted 3 days ago", ""),
            ("the fair runs two days", ""), ("can you turn it round in 72 hours", "can you turn it round in 72 hours"),
            ("in two weeks if possible", "in two weeks if possible"), ("Meeting in 2 hours", ""),
            ("roughly, deadline-wise, within a week", "within a week"), ("deadline, Friday 5pm", "Friday 5pm"),  # a marker alone
            ("提交时间：12月15日10:33", ""),  # when a form was sent
            ("帮忙做海报A3，周五前给我。提交时间：12月15日10:33", "周五前给我"),
            ("Lifecycle Marketing · Posted Dec 15", ""),
            ("please have it submitted by Friday", "please have it submitted by Friday"),
            ("Paid: $ 59.00", ""), ("Price 12.99", ""), ("★ 4.8 (23 reviews)", ""),  # a price or a rating, not a date
            ("实付款：￥398.00", ""),
            # when something starts is no deadline; a holiday's start is
            ("下周起春季新菜上线，三个工作日以内要", "三个工作日以内要"), ("最好能新年假期开始前给到", "最好能新年假期开始前给到"),
            ("could we have it within the fortnight?", "could we have it within the fortnight"),
            ("ideally before Boxing Day", "ideally before Boxing Day"), ("起草一份海报文案", ""),
            ("腊月二十前要挂出去", "腊月二十前要挂出去"), ("required inside four workingdays", "required inside four workingdays"),
            # a date in words alone is when something was sent, unless the line before asks for it
            ("Sent: Tuesday, December 15, 2026 4:12 PM\nCould we have a leaflet no later than\nthe 31st?", "the 31st"),
            ("Finished size 55 x 75 cm, needed back before\nDec 21", "Dec 21"), ("Posted by\nDec 14", ""),
            ("下礼拜一上午能好吗", "下礼拜一上午能好吗"), ("平安夜之前给我就行", "平安夜之前给我就行"),
            ("need it within five days", "need it within five days"), ("by 21 Dec would be grand", "by 21 Dec would be grand"),
            ("Posted 14 Dec 2026", ""), ("Shared by 易书亦·Nov 30", ""), ("Ursula Kirkpatrick approved · Dec 14", ""),
            ("导出于 2025-12-15 17:40", ""), ("needs to be approved by Friday", "needs to be approved by Friday"),
            # of two as plainly put, the due date on the line that asks for the work
            ("旧展板周五前撤掉\n帮忙做个A3海报，21号前给我", "21号前给我"), ("座次表周四确认。\n请设计元旦贺卡，本月21号提供", "本月21号提供"),
            ("please send it by close of\nbusiness Friday", "please send it by close of business Friday"),  # a phrase the line broke
            ("停车场下周刷漆\n请协助设计签到处背景墙\n三个工作日内", "三个工作日内"),  # a span to do it in is a deadline's own words
            ("How can we help today?", ""), ("Social Club weekly - notes 16 Dec", ""),
            ("急需一个读书会书签\n明天傍晚之前", "明天傍晚之前"),  # urgency alone says not when
            ("sign it off before 23 Dec", "sign it off before 23 Dec"), ("hoping to sign off by Weds 11am", "hoping to sign off by Weds 11am"),
            # before an event or a break: when the work is due
            ("you turn it round ahead of the all-hands?", "you turn it round ahead of the all-hands"),
            ("麻烦开业典礼前出稿", "麻烦开业典礼前出稿"), ("年终总结会前交初稿", "年终总结会前交初稿"),
            ("元旦小长假之前能交稿吗", "元旦小长假之前能交稿吗"), ("before Monday client call", "before Monday client call"),
            ("Walkthrough before launch helped", ""), ("有机会前来参观", ""),
            ("Screenshot 2026-12-16 at 10.52.png", ""),  # a file's date is when it was made
            ("@inkwell.ruby · 87.8K followers", ""), ("截止12.20", "截止12.20"),  # a count, not a date
            ("Handed to Teodora", ""), ("EOD please", "EOD please"),  # end of day as a word of its own
            ("Can you do a lobby poster for Jacob", ""), ("need it by cob", "need it by cob"),
            ("before Xmas Eve", "before Xmas Eve"), ("before the rehearsal", "before the rehearsal"),
            ("元月五号前需上墙", "元月五号前需上墙"), ("发布前交稿就行", "发布前交稿就行"), ("上线前的走查很有用", ""),
            ("before 22 Decemberif", "before 22 Decemberif"), ("by 3 decks", ""),  # a month run into the next word
            ("合计29:37/目标28:00", ""), ("5:30 reception 6:30 dinner 8:30 awards", ""),  # a length, a programme
            # before anything, with the work to hand over after it
            ("春节停工前能出来吗", "春节停工前能出来吗"), ("希望结账日之前能拿到", "希望结账日之前能拿到"), ("装柜前需要", "装柜前需要"),
            ("开展前一周能出来吗", "开展前一周能出来吗"), ("之前发你的文件", ""), ("提前给我说一声", ""), ("目前出来的效果", ""),
            ("has to be signed off before the container ships", "has to be signed off before the container ships"),
            ("希望两个交易日内能拿到", "希望两个交易日内能拿到"), ("within three trading days", "within three trading days"),
            ("季末前麻烦交到我这", "季末前麻烦交到我这"), ("before quarter end", "before quarter end"),
            ("麻烦今晚12\n点前发我邮箱", "麻烦今晚12点前发我邮箱"),  # a time the line broke
            ("could you have it ready two weeks before the wedding?", "could you have it ready two weeks before the wedding"),
            ("two weeks ago", ""), ("开售前要上线", "开售前要上线"),
            # before any event, with the work to use, print or hang after it
            ("尺寸2440×1220，业主检查前要用", "业主检查前要用"), ("学期结束前能好吗", "学期结束前能好吗"),
            ("世界环境日前发印厂", "世界环境日前发印厂"), ("之前发过的那版", ""), ("以前用的模板", ""),
            ("files before the client site tour latest", "files before the client site tour latest"),
            ("needed ahead of World Oceans Day", "needed ahead of World Oceans Day"), ("we print before Earth Hour", "we print before Earth Hour"),
            ("it was ahead of schedule", ""), ("before we start, one question", ""), ("we want them up before month end", "we want them up before month end"),
            ("尽量灰度放量前", "尽量灰度放量前"), ("校庆前", "校庆前"), ("三天前", ""), ("寒假前一定要", "寒假前一定要"), ("上新前要能上架", "上新前要能上架"),
            ("before we go live", "before we go live"), ("turned round by the close of this week?", "turned round by the close of this week"),
            ("could it be turned round no later than 27 Dec?", "could it be turned round no later than 27 Dec"),
            ("Owner Bexley·Day 20·50/50 split", ""), ("3/4人 1/4人", ""),  # a split and shares of people, no dates
            ("ideally approved Tuesday before nine", "ideally approved Tuesday before nine"), ("go to print by8 January", "go to print by8 January"),
            ("a grandma's 90th invite", ""), ("2.4 by 1.2 metres on paper", ""), ("下礼拜二就得贴出去", "下礼拜二就得贴出去"),
            # business days, hours in words, a day of some event, and as soon as possible
            ("请三个营业日内给到初稿", "请三个营业日内给到初稿"), ("四十八小时内交过来", "四十八小时内交过来"),
            ("within three banking days please", "within three banking days please"), ("inside three days please", "inside three days please"),
            ("files before race day please", "files before race day please"), ("I'll need it before press day", "I'll need it before press day"),
            ("the day before yesterday", ""), ("as soon as you can, if that's doable", "as soon as you can"),
            # an event, with the work to settle, put up or send after it; 晌午 as the recogniser misreads it
            ("希望年终决算前可以定下来", "希望年终决算前可以定下来"), ("年终决算前得摆进大堂", "年终决算前得摆进大堂"),
            ("圣诞集市开张前发过来就好", "圣诞集市开张前发过来就好"), ("看看付印前能不能出", "看看付印前能不能出"),
            ("之前发过来的那版", ""), ("我们这边要做周末乐队之夜传单，本周日要摆出来", "本周日要摆出来"),
            ("后天响午要摆出来", "后天晌午要摆出来"),
            # a word holding the letters of a deadline's short form is none
            ("Laid out at A4 saddle-stitched", ""), ("in the middle of the page", ""), ("ddl:12/5", "ddl:12/5"),
            # a date on the line after its "by"; words the recogniser ran together; a day with the work's use after it
            ("we print by\n9 January", "9 January"), ("files wanted by\nMonday 10:30", "Monday 10:30"), ("Posted by\n9 January", ""),
            ("we'd need itend ofthemonth", "we'd need itend ofthemonth"),
            ("Parish office: Tue-Fri\nbythe end of next week", "bythe end of next week"),
            ("297x420 mm,before21 Decemberwithout fail", "before21 Decemberwithout fail"), ("Bythesea Road", ""),
            # a phrase the line broke, times as the recogniser misreads them, a preferred day
            ("ready within a\nweek", "ready within a week"), ("it has to go out by January\n12", "it has to go out by January 12"),
            ("Decide\n12 people", ""), ("clientwants itby Weds 1lam", "clientwants itby Weds 11am"),
            ("hoping to share it by Tuesday moming", "hoping to share it by Tuesday morning"), ("最好是12月30号", "最好是12月30号"),
            ("by the first dayofterm, enrolment opens then", "by the first dayofterm"), ("within three school days?", "within three school days"),
            ("寒假开课前到时候要用", "寒假开课前到时候要用"), ("财务部的一天\n请在下周一早上十点提供", "请在下周一早上十点提供"),
            ("by Thursday 1 lam would suit", "by Thursday 11am would suit"), ("这个礼拜天弄好行不", "这个礼拜天弄好行不"),
            # what was done or given before, or days ago, is no deadline
            ("之前提供的资料", ""), ("三天前拿到的", ""), ("以前给的文件", ""), ("两周前发的", ""), ("周五之前提供", "周五之前提供"),
            ("年会彩排那天之前能定稿就最好了", "年会彩排那天之前能定稿就最好了"),
            ("下午给你初稿，1月19日要用", "1月19日要用"), ("明天10点开会要用", ""),
        ]
        for text, expected in rows:
            with self.subTest(text=text):
                self.assertEqual(rules.find_deadline(text, CUES), expected)

    def test_a_deadline_field_s_value_may_be_a_bare_date(self):
        for text, expected in [("12月23日", "12月23日"), ("Friday", "Friday"), ("节前", "节前"), ("待定", ""),
                               ("本周五18点前交付", "本周五18点前交付")]:
            with self.subTest(text=text):
                self.assertEqual(rules.deadline_value(text, CUES), expected)


class AnsweredTest(unittest.TestCase):
    def test_the_asker_s_later_answers_give_the_size_and_the_deadline(self):
        chat = ("需求助手: 你好！这次要做什么？\n扶艺璇: 能不能排个年货节挂幅的海报设计，A3\n需求助手: 最晚什么时候要？\n"
                "王娜: 明天下午我请假\n扶艺珑: 大后天中午要挂出去")  # the same name, misread
        fields, prediction = rules.read_request(chat, CUES)
        self.assertEqual((fields["requester"], fields["size"], prediction["deadline"]), ("扶艺璇", "A3", "大后天中午要挂出去"))


class ReadRequestTest(unittest.TestCase):
    def test_chat_with_one_request(self):
        fields, prediction = rules.read_request(
            "张三: 请做一张活动海报\n尺寸1080X1920，明天下午五点前交\n", CUES)
        self.assertEqual(fields["requester"], "张三")
        self.assertEqual(fields["title"], "活动海报")
        self.assertEqual(fields["size"], "1080×1920")
        self.assertEqual(fields["brief"], "请做一张活动海报\n尺寸1080X1920，明天下午五点前交")
        self.assertEqual(fields["raw_text"], "张三: 请做一张活动海报\n尺寸1080X1920，明天下午五点前交")
        self.assertEqual(prediction["deadline"], "明天下午五点前交")
        self.assertEqual(len(prediction["sender_results"]), 1)

    def test_label_lines_stay_in_the_message(self):
        fields, prediction = rules.read_request("王五：做个banner\n尺寸：A4\n截止：周五", CUES)
        self.assertEqual(fields["requester"], "王五")
        self.assertEqual(fields["size"], "A4")
        self.assertEqual(fields["brief"], "做个banner\n尺寸：A4\n截止：周五")
        self.assertEqual(prediction["deadline"], "截止：周五")

    def test_several_senders_each_give_a_sender_result(self):
        fields, prediction = rules.read_request("李四：做主图 800x800\n设计师：好的\n李四：再加一张", CUES)
        self.assertEqual([r["requester"] for r in prediction["sender_results"]],
                         ["李四", "设计师", "李四"])
        self.assertEqual(fields["requester"], "李四")
        self.assertEqual(fields["size"], "800×800")

    def test_text_without_sender_is_an_anonymous_request(self):
        fields, prediction = rules.read_request("做一张海报\n1080x1920", CUES)
        self.assertEqual(fields["requester"], "")
        self.assertEqual(fields["brief"], "做一张海报\n1080x1920")
        self.assertEqual(fields["title"], "海报")
        self.assertEqual(fields["size"], "1080×1920")

    def test_empty_text_gives_blank_fields_and_no_sender_results(self):
        fields, prediction = rules.read_request(" \n\f", CUES)
        self.assertEqual(fields, {"title": "", "requester": "", "brief": "", "size": "", "raw_text": ""})
        self.assertEqual(prediction["sender_results"], [])


if __name__ == "__main__":
    unittest.main()
