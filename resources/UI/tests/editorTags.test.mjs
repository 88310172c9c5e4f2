// The editor's tags without a page: labels, lists, requests and review reasons.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import {
  currentLabel, currentID, entries, matches, pickerRows, placeholder, assignRequest, reviewReason, generalReason,
  recognition, UNRESOLVED_REQUESTER,
} from '../editor-tags-model.js';

const catalog = {
  projects: [
    { id: 'P1', name: '春季活动', aliases: ['Spring'] },
    { id: 'P2', name: '旧项目', available: false },
  ],
  materials: [
    { id: 'M1', name: '主视觉海报', projectID: 'P1', aliases: ['KV'] },
    { id: 'M2', name: '详情页长图', projectID: 'P1' },
    { id: 'M3', name: '已完成的', projectID: 'P1', completed: true },
  ],
  requesters: [{ id: 'R1', displayName: '张三' }, { id: 'R2', displayName: 'Lee' }],
};

function shown(task, extra) {
  return { message: Object.assign({ catalog, candidates: [], storeRevision: 12 }, extra), task };
}

test('each tag shows the task\'s current value', () => {
  const rows = [
    { name: 'deliverable in the catalog', field: 'material', task: { assignment: { materialID: 'M1' } },
      label: '主视觉海报 · 春季活动', id: 'M1' },
    { name: 'deliverable no longer in the catalog, with its name', field: 'material',
      task: { assignment: { materialID: 'M9' }, materialName: '旧海报' }, label: '旧海报', id: 'M9' },
    { name: 'deliverable no longer in the catalog, nameless', field: 'material',
      task: { assignment: { materialID: 'M9' } }, label: '（交付项已不在目录中）', id: 'M9' },
    { name: 'no deliverable', field: 'material', task: {}, label: '', id: '' },
    { name: 'requester', field: 'requester', task: { requesterLabel: '张三', assignment: { requesterID: 'R1' } },
      label: '张三', id: 'R1' },
    { name: 'unrecognised requester shows none', field: 'requester', task: { requesterLabel: '未识别' }, label: '', id: '' },
    { name: 'project from the catalog', field: 'project', task: { sourceProjectID: 'P1', project: '别的' },
      label: '春季活动', id: 'P1' },
    { name: 'project by the task\'s text', field: 'project', task: { sourceProjectID: 'P9', project: '外部项目' },
      label: '外部项目', id: 'P9' },
  ];
  for (const row of rows) {
    assert.equal(currentLabel(shown(row.task), row.field), row.label, row.name);
    assert.equal(currentID(shown(row.task), row.field), row.id, row.name);
  }
  // Before the first message the tags show nothing and do not fail.
  assert.equal(currentLabel({ message: null, task: {} }, 'project'), '');
  assert.deepEqual(['material', 'requester', 'project'].map(placeholder), ['选择交付项', '选择需求人', '选择项目']);
});

test('the deliverable list offers the recommended first, each once, and only open ones', () => {
  const rows = entries(shown({}, { candidates: [catalog.materials[1], null, { name: 'no id' }] }), 'material');
  assert.deepEqual(rows.map((r) => [r.group, r.id, r.label]), [
    ['推荐', 'M2', '详情页长图 · 春季活动'],
    ['全部交付项', 'M1', '主视觉海报 · 春季活动'],
  ]);
  assert.deepEqual(rows[1].words, ['主视觉海报', '春季活动', 'KV']);
  assert.deepEqual(entries(shown({}), 'project').map((r) => r.id), ['P1']);
  assert.deepEqual(entries(shown({}), 'requester').map((r) => r.label), ['张三', 'Lee']);
  assert.deepEqual(entries({ message: null, task: {} }, 'material'), []);
});

test('a query matches any word of a row, ignoring case', () => {
  const row = { words: ['主视觉海报', '春季活动', 'KV', 7] };
  const cases = [['', true], ['海报', true], ['kv', true], ['春季', true], ['夏季', false], ['7', false]];
  for (const [query, expected] of cases) assert.equal(matches(row, query), expected, query);
});

test('the picker offers to create only what is not there yet', () => {
  const rows = [
    { name: 'a new deliverable always goes through the dialog', field: 'material', query: '海报',
      ids: ['M1'], create: { label: '新建交付项…', choice: { setup: true } } },
    { name: 'a new requester by the typed name', field: 'requester', query: '王五', ids: [],
      create: { label: '新建需求人“王五”', choice: { value: '', createName: '王五', label: '王五' } } },
    { name: 'a partial match still offers the new name', field: 'requester', query: 'Le', ids: ['R2'],
      create: { label: '新建需求人“Le”', choice: { value: '', createName: 'Le', label: 'Le' } } },
    { name: 'an exact name offers nothing new', field: 'requester', query: 'Lee', ids: ['R2'], create: null },
    { name: 'an exact project name', field: 'project', query: '春季活动', ids: ['P1'], create: null },
    { name: 'a project alias is found but is not its name', field: 'project', query: 'Spring', ids: ['P1'],
      create: { label: '新建项目“Spring”', choice: { value: '', createName: 'Spring', label: 'Spring' } } },
    { name: 'no query lists everything and creates nothing', field: 'project', query: '', ids: ['P1'], create: null },
  ];
  for (const row of rows) {
    const listed = pickerRows(shown({}), row.field, row.query);
    assert.deepEqual(listed.rows.map((r) => r.id), row.ids, row.name);
    assert.deepEqual(listed.create, row.create, row.name);
  }
});

test('an assignment names the task, its group and the revision the page saw', () => {
  const task = { id: 'T1', taskGroupKey: 'G1', assignmentMembers: ['T1', 'T2'], hostTaskID: 'H1' };
  assert.deepEqual(assignRequest(shown(task), 'material', { value: 'M2', label: 'x' }), {
    captureID: 'T1', field: 'material', value: 'M2', expectedRevision: 12, taskGroupID: 'G1',
    captureIDs: ['T1', 'T2'], hostTaskID: 'H1',
  });
  assert.deepEqual(assignRequest(shown({}), 'requester', { value: '', createName: '王五' }), {
    captureID: '', field: 'requester', value: '', expectedRevision: 12, taskGroupID: '', captureIDs: [],
    hostTaskID: '', createName: '王五',
  });
});

test('review reasons go under the tag they name until it is set', () => {
  const review = (extra) => Object.assign({ ocrStatus: 'needs_review' }, extra);
  const rows = [
    { name: 'the deliverable\'s own reason', field: 'material',
      task: review({ assignment: { reason: '标题过短；物料不确定' } }), reason: '物料不确定' },
    { name: 'a deliverable with no reason given', field: 'material', task: review({}), reason: '请选择交付项' },
    { name: 'a set deliverable has none', field: 'material',
      task: review({ assignment: { materialID: 'M1', reason: '交付项不确定' } }), reason: '' },
    { name: 'a requester reason from the recognition', field: 'requester',
      task: review({ ocrError: '请确认需求人；尺寸缺失' }), reason: '请确认需求人' },
    { name: 'a requester named without asking is no reason', field: 'requester',
      task: review({ ocrError: '需求人为空' }), reason: UNRESOLVED_REQUESTER },
    { name: 'a project reason', field: 'project', task: review({ assignment: { reason: '项目请手动选择' } }),
      reason: '项目请手动选择' },
    { name: 'a project without a reason has none', field: 'project', task: review({}), reason: '' },
    { name: 'outside review only reasons that ask', field: 'requester',
      task: { ocrStatus: 'done', ocrError: '需求人为空' }, reason: '' },
  ];
  for (const row of rows) assert.equal(reviewReason(shown(row.task), row.field), row.reason, row.name);
});

test('the recognition line repeats only the reasons no tag shows', () => {
  const rows = [
    { name: 'pending', task: { ocrStatus: 'pending' }, line: '正在识别截图文字…', retry: false, busy: true },
    { name: 'failed with a reason', task: { ocrStatus: 'failed', ocrError: '超时' },
      line: '识别未完成：超时', retry: true, busy: false },
    { name: 'interrupted', task: { ocrStatus: 'interrupted' }, line: '识别未完成，可重新识别。', retry: true, busy: false },
    { name: 'review: tag reasons stay under their tags', task: {
      ocrStatus: 'needs_review', ocrError: '请确认需求人；尺寸缺失；交付项不确定' },
      line: '识别结果待核对：尺寸缺失', retry: true, busy: false },
    { name: 'review with nothing general', task: { ocrStatus: 'needs_review', ocrError: '请确认需求人' },
      line: '识别结果待核对，请检查下面标出的字段。', retry: true, busy: false },
    { name: 'a reason about a tag set since is dropped', task: {
      ocrStatus: 'needs_review', ocrError: '需求人未唯一确认，请手动选择需求人；尺寸缺失',
      assignment: { requesterID: 'R1' } },
      line: '识别结果待核对：尺寸缺失', retry: true, busy: false },
    { name: 'a general review that mentions a tag stays', task: {
      ocrStatus: 'needs_review', ocrError: '标题与交付项不一致，请核对', assignment: { materialID: 'M1' } },
      line: '识别结果待核对：标题与交付项不一致，请核对', retry: true, busy: false },
    { name: 'done', task: { ocrStatus: 'done', ocrError: 'x' }, line: '', retry: false, busy: false },
  ];
  for (const row of rows) {
    assert.deepEqual(recognition(shown(row.task)), { line: row.line, retry: row.retry, busy: row.busy }, row.name);
  }
  assert.equal(generalReason(shown({}), ''), false);
});
