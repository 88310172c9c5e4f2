// Every action the editor page posts to the native side goes through here.
import { post } from './bridge.js';

export function ready() { post('ready'); }
export function layoutReady(presentationID, taskID, appearance) {
  post('editor-layout-ready', { presentationID: presentationID, taskID: taskID, appearance: appearance });
}
export function presentationFailed(presentationID) {
  post('presentation-failed', { presentationID: presentationID });
}
export function save(payload) { post('save', { payload: payload }); }
export function close() { post('close'); }
export function add() { post('add'); }
export function pasteScreenshot(captureID) { post('pasteScreenshot', { captureID: captureID }); }
export function retryFiles() { post('retryFiles'); }
export function selectVersion(versionID) { post('selectVersion', { versionID: versionID }); }
export function selectRound(anchorCaptureID) { post('selectRound', { anchorCaptureID: anchorCaptureID }); }
export function selectCapture(captureID) { post('selectCapture', { captureID: captureID }); }
export function trash() { post('trash'); }
export function setup() { post('setup'); }
export function retryOCR() { post('retryOCR'); }
export function exportDiagnosis() { post('exportDiagnosis'); }
export function reviewOCRSplit(token) { post('reviewOCRSplit', { token: token }); }
export function assign(request) { post('assign', request); }
export function hostStatus(request) { post('host-status', { request: request }); }
export function newVersion(captureID) { post('newVersion', { captureID: captureID }); }
export function moveVersionAttachment(captureID, ownerCaptureID, attachmentID, versionID) {
  post('moveVersionAttachment', {
    captureID: captureID, ownerCaptureID: ownerCaptureID, attachmentID: attachmentID, versionID: versionID
  });
}
export function renameVersion(captureID, versionID) {
  post('renameVersion', { captureID: captureID, versionID: versionID });
}
export function deleteVersion(captureID, versionID) {
  post('deleteVersion', { captureID: captureID, versionID: versionID });
}
export function trashAttachment(captureID, ownerCaptureID, attachmentID) {
  post('trashAttachment', { captureID: captureID, ownerCaptureID: ownerCaptureID, attachmentID: attachmentID });
}
export function openFile(captureID, ownerCaptureID, attachmentID) {
  post('openFile', { captureID: captureID, ownerCaptureID: ownerCaptureID, attachmentID: attachmentID });
}
export function showFile(ownerCaptureID, attachmentID) {
  post('showFile', { ownerCaptureID: ownerCaptureID, attachmentID: attachmentID });
}
export function markAttachmentFinal(ownerCaptureID, attachmentID, value) {
  post('markAttachmentFinal', { ownerCaptureID: ownerCaptureID, attachmentID: attachmentID, value: value });
}
