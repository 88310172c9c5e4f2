// How the pages name what the catalog holds. Pure: no page state, no DOM.
import { text, list, findByID } from './helpers.js';

// The name of the catalog's project with that id, or '' when it has none.
export function projectName(catalog, id) {
  var project = findByID((catalog || {}).projects, id);
  return project ? text(project.name) : '';
}

// A deliverable with its project: "名称 · 项目", or the name alone.
export function materialLabel(catalog, material) {
  var project = projectName(catalog, material.projectID);
  return project ? text(material.name) + ' · ' + project : text(material.name);
}

// The deliverables a task can still be given: available and not completed.
export function openMaterials(catalog) {
  return list((catalog || {}).materials).filter(function (m) {
    return m && m.available !== false && !m.completed;
  });
}
