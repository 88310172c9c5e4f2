// The material manager's catalog views and its create dialog as pure
// functions of the last "catalog" message: no DOM, no bridge.
import { text, list, findByID } from './helpers.js';

export function requesterName(requester) { return text(requester.displayName) || text(requester.name) || '未命名'; }

// The available projects, most active first when the message asks for it
// (a stable sort, so equally active ones keep the catalog's order).
export function orderedProjects(message) {
  var m = message || {};
  var projects = list((m.catalog || {}).projects).filter(function (p) { return p && p.available !== false; });
  if (m.sortProjectsByActivity && m.projectDisplayActivity && typeof m.projectDisplayActivity === 'object') {
    var activity = m.projectDisplayActivity;
    projects = projects.slice().sort(function (a, b) {
      return (+activity[b.id] || 0) - (+activity[a.id] || 0);
    });
  }
  return projects;
}

// Each task of a requester and deliverable is a relation of its own, so one
// link may come several times: name each deliverable once, in first order.
export function linkedMaterialIDs(links) {
  var seen = {};
  return links.map(function (l) { return l.materialID; }).filter(function (id) {
    if (!id || seen[id]) return false;
    seen[id] = true;
    return true;
  });
}

// The names of the deliverables linked to a requester, in first order.
export function linkedMaterialNames(catalog, requesterID) {
  var links = list(catalog.materialCurrentRelations).filter(function (rel) { return rel.requesterID === requesterID; });
  return linkedMaterialIDs(links).map(function (id) {
    var material = findByID(catalog.materials, id);
    return material ? text(material.name) : '';
  }).filter(Boolean);
}

// The project the full manager shows: the chosen one while it exists, else
// the one the message names, else the first.
export function shownProjectID(catalog, chosenID, messageProjectID) {
  var projects = list(catalog.projects);
  if (chosenID && findByID(projects, chosenID)) return chosenID;
  if (text(messageProjectID) && findByID(projects, text(messageProjectID))) return text(messageProjectID);
  return projects[0] ? projects[0].id : '';
}

// The line naming the request the dialog was opened for.
export function quickSource(message) {
  var source = [];
  if (text(message.title)) source.push('需求：' + text(message.title));
  if (text(message.person)) source.push('需求人：' + text(message.person));
  return source.join('　');
}

// The create dialog's values from what was typed: {values} to send, or
// {error, focus} naming the field to fill first. project '__new__' asks for a
// new project by name.
export function quickValues(input) {
  var name = input.name.trim();
  if (!name) return { error: '请填写交付项名称。', focus: 'quickName' };
  var values = { name: name };
  if (input.project === '__new__') {
    var projectName = input.newProject.trim();
    if (!projectName) return { error: '请填写新项目名称。', focus: 'quickNewProject' };
    values.projectName = projectName;
  } else {
    values.projectID = input.project;
  }
  var aliases = input.aliases.trim();
  if (aliases) values.aliases = aliases;
  return { values: values };
}

// Whether a message belongs to the shown presentation: a catalog starts one;
// anything else of an earlier one is stale.
export function current(message, contextID) {
  return message.type === 'catalog' || !message.contextID || message.contextID === contextID;
}
