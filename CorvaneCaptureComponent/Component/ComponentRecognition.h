#pragma once
// The recognition of captures: the editor's pending edits are saved first,
// the task is marked "pending", the OCR engine reads the original screenshot,
// and the answer is stored or the task marked "failed". Owns the OCR service
// and the current attempt of each capture; an answer counts only while its
// attempt is current.
//
// Main thread only; the engine answers on the main queue. Failures:
// recognize, apply and confirmSplit throw ComponentError or the store's
// errors; later failures go to the component's onError.

#include "CorvaneCaptureComponent/Component/CorvaneComponent.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace corvane {

class ComponentContext;
class ResultPanelCoordinator;

class RecognitionFlow {
public:
    RecognitionFlow(ComponentContext& context, ResultPanelCoordinator& results, std::unique_ptr<OCRService> ocr);

    // Returns before the recognition starts.
    void recognize(const std::string& captureID);
    // Stores a given recognition, stopping a running one of the capture.
    void apply(const CorvaneComponent::Recognition& recognition, const std::string& captureID);
    void confirmSplit(const std::string& captureID, const std::string& token,
                      const std::vector<std::int64_t>& selected);
    // Stops the capture's running recognition, if any, leaving its task as it
    // is. For the capture flow's undo.
    void forget(const std::string& captureID);
    // Stops the engine's every run (the component owns the engine). Only the
    // component's close and destruction call it.
    void stopAll();
    // After stopAll() while closing: marks every task whose recognition ran
    // failed. Only the component's close calls it.
    void interruptAll();

    // Whether the OCR engine is ready.
    bool isReady() const;
    OCRService& ocr() { return *m_ocr; }
    // The capture ids with a recognition attempt running.
    std::vector<std::string> running() const;

private:
    void start(const std::string& captureID);
    void answered(const std::string& captureID, const std::string& attempt,
                  Result<OCRTaskResult> answer);
    void save(const CorvaneComponent::Recognition& recognition, const std::string& captureID);
    // Sets "failed" with text on the current record and commits (takes the lock).
    void markFailed(const std::string& captureID, const std::string& text);

    ComponentContext& m_context;
    ResultPanelCoordinator& m_results;
    std::unique_ptr<OCRService> m_ocr;
    std::map<std::string, std::string> m_attempts; // capture id -> attempt UUID
};

} // namespace corvane
