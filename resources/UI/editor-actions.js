// Every action the editor page posts to the native side goes through here.
(function () {
  'use strict';

  var post = window.CorvaneBridge.post;

  window.CorvaneEditorActions = {
    post: post,
    ready: function () { post('ready'); },
    layoutReady: function (presentationID, taskID, appearance) {
      post('editor-layout-ready', { presentationID: presentationID, taskID: taskID, appearance: appearance });
    },
    presentationFailed: function (presentationID) {
      post('presentation-failed', { presentationID: presentationID });
    },
    save: function (payload) { post('save', { payload: payload }); },
    close: function () { post('close'); },
    add: function () { post('add'); },
    pasteScreenshot: function (captureID) { post('pasteScreenshot', { captureID: captureID }); },
    retryFiles: function () { post('retryFiles'); },
    selectVersion: function (versionID) { post('selectVersion', { versionID: versionID }); },
    selectRound: function (anchorCaptureID) { post('selectRound', { anchorCaptureID: anchorCaptureID }); },
    selectCapture: function (captureID) { post('selectCapture', { captureID: captureID }); },
    trash: function () { post('trash'); },
    setup: function () { post('setup'); },
    retryOCR: function () { post('retryOCR'); },
    exportDiagnosis: function () { post('exportDiagnosis'); },
    reviewOCRSplit: function (token) { post('reviewOCRSplit', { token: token }); },
    assign: function (request) { post('assign', request); },
    hostStatus: function (request) { post('host-status', { request: request }); },
    newVersion: function (captureID) { post('newVersion', { captureID: captureID }); },
    moveVersionAttachment: function (captureID, ownerCaptureID, attachmentID, versionID) {
      post('moveVersionAttachment', {
        captureID: captureID, ownerCaptureID: ownerCaptureID, attachmentID: attachmentID, versionID: versionID
      });
    },
    renameVersion: function (captureID, versionID) {
      post('renameVersion', { captureID: captureID, versionID: versionID });
    },
    deleteVersion: function (captureID, versionID) {
      post('deleteVersion', { captureID: captureID, versionID: versionID });
    },
    trashAttachment: function (captureID, ownerCaptureID, attachmentID) {
      post('trashAttachment', { captureID: captureID, ownerCaptureID: ownerCaptureID, attachmentID: attachmentID });
    },
    openFile: function (captureID, ownerCaptureID, attachmentID) {
      post('openFile', { captureID: captureID, ownerCaptureID: ownerCaptureID, attachmentID: attachmentID });
    },
    showFile: function (ownerCaptureID, attachmentID) {
      post('showFile', { ownerCaptureID: ownerCaptureID, attachmentID: attachmentID });
    },
    markAttachmentFinal: function (ownerCaptureID, attachmentID, value) {
      post('markAttachmentFinal', { ownerCaptureID: ownerCaptureID, attachmentID: attachmentID, value: value });
    }
  };
})();
